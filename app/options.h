// The command line of the installed program. Norvant takes one file to open and
// two options for its window, --records and --theme; it answers the two options
// that every installed program answers, and refuses anything else.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "platform/theme.h"

// Reads the arguments after the program's name. "--version" and "--help" are
// answered on out; "--theme NAME" or "--theme=NAME" sets theme (light, dark or
// contrast); --records is taken (see recordsAtStart); one argument that is not
// an option, or any one after "--", is the file to open, given back in `file`
// ("" for none); anything else, or a theme of another name, is refused with one
// line on err. Returns the exit status when the command line has been answered,
// or nothing when the window is to open.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                     std::optional<TThemeKind>& theme, std::string& file);

// Whether --records asks for the records window to open with the main window.
bool recordsAtStart(int argc, const char* const* argv);
