// Why no window can be shown, in the reader's language: one line for
// standard error, naming the variables to check.
#pragma once

#include <string>

#include "platform/desktop.h"

// Empty when the problem is none.
std::string displaySentence(const TDisplayProblem& problem);
