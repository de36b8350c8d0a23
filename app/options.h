// The command line of the installed program. Norvant does its work in its
// window and takes one option for it, --records; it answers the two options
// that every installed program answers, and refuses anything else.
#pragma once

#include <optional>
#include <ostream>

// Reads the arguments after the program's name. "--version" and "--help" are
// answered on out; any other argument is refused with one line on err. Returns
// the exit status when the command line has been answered, or nothing when
// the window is to open (no arguments, or only --records).
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Whether --records asks for the records window to open with the main window.
bool recordsAtStart(int argc, const char* const* argv);
