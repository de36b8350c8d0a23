/*
 * Fills a constant table that ties a control's name to a pointer to the window member it belongs
 * to, with geometry, caption and font. The member pointer's type selects the alternative of Slot,
 * so a new kind of control needs an entry there first. Fonts come from ordinary function calls
 * made while the table is initialised, so static initialisers in other files must not count on the
 * rows being filled. The row count is taken from the array's size and follows when rows are added
 * or removed.
 */
#include "window/layout.h"

namespace layout {

namespace {

// Style comes before colour, so a row that changes only the colour must still pass a style:
// arial(-16, fsBold, clUndoCaption) sets both, while arial(-19) keeps style 0 and clFormText.
TFont arial(int height, TFontStyles style = 0, TColor color = clFormText) {
    // The face is whatever fontName holds, whatever the function is called.
    return TFont{fontName, height, style, color};
}

}  // namespace

// Changing this height alters every row that calls formFont, but not initBtn, which gets its own
// -15 from a direct call to arial.
TFont formFont() { return arial(-15); }

// clang-format off
const Row rows[] = {
    {"Image1",       &TForm1::Image1,       8,   8,   125, 30,  "",         formFont()},
    {"Label2",       &TForm1::Label2,       144, 16,  56,  17,  "software", formFont()},
    // The mode menu's size follows from its grid (FitSize): 130 x 232.
    {"menuBtn",      &TForm1::menuBtn,      8,   64,  0,   0,   "",         arial(-16, fsBold)},
    {"initBtn",      &TForm1::initBtn,      152, 64,  89,  33,  "init",     arial(-15, fsBold, clInitCaption)},
    {"startBtn",     &TForm1::startBtn,     152, 104, 89,  33,  "link",     arial(-19)},
    {"downbtn",      &TForm1::downbtn,      152, 144, 89,  33,  "scan",     arial(-19)},
    {"undoBtn",      &TForm1::undoBtn,      152, 224, 89,  33,  "undo",     arial(-16, fsBold, clUndoCaption)},
    {"purgeBtn",     &TForm1::purgeBtn,     152, 264, 89,  30,  "purge",    arial(-16, fsBold, clPurgeCaption)},
    {"Label10",      &TForm1::Label10,      152, 328, 46,  14,  "overview", arial(-11)},
    {"SpeedButton1", &TForm1::SpeedButton1, 152, 344, 89,  33,  "elements", arial(-16, fsBold)},
    {"Label3",       &TForm1::Label3,       8,   440, 52,  17,  "element",  formFont()},
    {"marktext",     &TForm1::marktext,     72,  440, 41,  21,  "",         formFont()},
    {"Label1",       &TForm1::Label1,       136, 440, 25,  17,  "free",     formFont()},
    {"freeText",     &TForm1::freeText,     168, 440, 53,  21,  "",         formFont()},
    {"Label4",       &TForm1::Label4,       56,  472, 9,   17,  "X",        formFont()},
    {"xtext",        &TForm1::xtext,        72,  472, 41,  21,  "",         formFont()},
    {"Label5",       &TForm1::Label5,       56,  504, 9,   17,  "Y",        formFont()},
    {"ytext",        &TForm1::ytext,        72,  504, 41,  21,  "",         formFont()},
    {"Label6",       &TForm1::Label6,       24,  536, 41,  17,  "parent",   formFont()},
    {"parenttext",   &TForm1::parenttext,   72,  536, 41,  21,  "",         formFont()},
    {"Label7",       &TForm1::Label7,       32,  568, 30,  17,  "child",    formFont()},
    {"childtext",    &TForm1::childtext,    72,  568, 41,  21,  "",         formFont()},
    {"Label8",       &TForm1::Label8,       32,  600, 27,  17,  "next",     formFont()},
    {"nexttext",     &TForm1::nexttext,     72,  600, 41,  21,  "",         formFont()},
    {"Label9",       &TForm1::Label9,       8,   632, 55,  17,  "previous", formFont()},
    {"previoustext", &TForm1::previoustext, 72,  632, 41,  21,  "",         formFont()},
    {"msglabel",     &TForm1::msglabel,     8,   688, 241, 17,  "",         formFont(), true},
    {"actionbox",    &TForm1::actionbox,    256, 16,  190, 700, "",         formFont()},
    {"treebox",      &TForm1::treebox,      464, 16,  pictureWidth, pictureHeight, "", formFont()},
};
// clang-format on

const int rowCount = static_cast<int>(sizeof(rows) / sizeof(rows[0]));

}  // namespace layout
