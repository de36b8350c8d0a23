// What the message line tells a screen reader: one sentence about the last
// thing that happened. The message line's own caption shows only refusals and
// hints; these sentences go to its accessible text.
#pragma once

#include <cstdint>
#include <string>

#include "window/rules.h"

namespace sentences {

// How every sentence names an element: "element N".
std::string element(uint32_t n);
// An edit in mode m with source s and target t (delete: s alone).
std::string edit(TEditMode m, uint32_t s, uint32_t t);
// An undo that took back `entries` journal entries (0: the journal was empty).
std::string undo(uint32_t entries);
// A purge that freed `freed` elements held aside.
std::string purge(uint32_t freed);
std::string init();
// A scan step that reached element e; 0: the walk has ended.
std::string scan(uint32_t e);
// A source picked up with the keys, and put down again with no edit.
std::string pickedUp(uint32_t n);
std::string putDown(uint32_t n);
// A refusal that shows no message, of a press on s or of a drop of s onto t,
// said when the keys made it.
std::string quietRefusal(rules::TRefusal r, uint32_t s, uint32_t t);
// Marking element n; 0: the mark was taken away.
std::string mark(uint32_t n);

}  // namespace sentences
