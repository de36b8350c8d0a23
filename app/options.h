// The command line of the installed program. Norvant does its work in its
// window and takes two options for it, --records and --theme; it answers the
// two options that every installed program answers, and refuses anything else.
#pragma once

#include <optional>
#include <ostream>

#include "platform/theme.h"

// Reads the arguments after the program's name. "--version" and "--help" are
// answered on out; "--theme NAME" or "--theme=NAME" sets theme (light, dark or
// contrast); --records is taken (see recordsAtStart); anything else, or a theme
// of another name, is refused with one line on err. Returns the exit status
// when the command line has been answered, or nothing when the window is to
// open.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                     std::optional<TThemeKind>& theme);

// Whether --records asks for the records window to open with the main window.
bool recordsAtStart(int argc, const char* const* argv);
