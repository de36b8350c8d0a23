// What the window tells a screen reader: the role, name and description of
// each control, the items of the mode menu, the journal view and the tree
// picture, and the sentence of the message line. The same descriptions are
// the controls' tooltips.
#include <string>

#include "window/Unit1.h"
#include "window/sentences.h"

using namespace tree_unit;

namespace {

struct ButtonText {
    TSpeedButton* TForm1::*button;
    TAccessibleRole role;
    const char* hint;
};

const ButtonText buttonTexts[] = {
    {&TForm1::initBtn, arPushButton, "empty the tree and the journal; this cannot be undone"},
    {&TForm1::startBtn, arToggleButton, "while down, the edits that follow are undone together"},
    {&TForm1::downbtn, arPushButton, "move the mark one step along the walk of the tree"},
    {&TForm1::undoBtn, arPushButton, "take back the last edit, or the last linked group of edits"},
    {&TForm1::purgeBtn, arPushButton, "empty the journal and free what it holds aside; this cannot be undone"},
    {&TForm1::SpeedButton1, arPushButton, "hold down to show the links of all 50 elements"},
};

constexpr const char* logoHint = "open Norvant's web page in the browser";

std::string links(const TElement& e) {
    return "parent " + std::to_string(e.parent) + ", child " + std::to_string(e.child) + ", next " +
           std::to_string(e.next) + ", previous " + std::to_string(e.previous);
}

const char* statusWords(uint8_t status) {
    switch (status) {
        case 0: return "free";
        case 1: return "linked";
        default: return "not linked back";
    }
}

}  // namespace

std::string elementDescription(TElementNr n) {
    const TElement& e = elements[n];
    if (e.used == 0) return "free";
    if (!rules::hasPlace(n)) return "set aside";
    return links(e) + ", column " + std::to_string(e.x) + ", row " + std::to_string(e.y);
}

std::string overviewDescription(TElementNr n) {
    const uint8_t status = linkStatus(n);
    return std::string(statusWords(status)) + ": " + links(elements[n]);
}

void TForm1::describeControls() {
    Image1->Accessible.role = arLink;
    Image1->Accessible.name = "visit website";
    Image1->SetHint(logoHint);
    Image1->SetShowHint(true);

    for (const ButtonText& b : buttonTexts) {
        TSpeedButton* button = this->*(b.button);
        button->Accessible.role = b.role;
        button->SetHint(b.hint);
        button->SetShowHint(true);
    }

    menuBtn->Accessible.role = arRadioGroup;
    menuBtn->Accessible.name = "mode";
    menuBtn->Accessible.itemRole = arRadioButton;
    menuBtn->Accessible.itemHints = true;
    menuBtn->Accessible.listItems = [this](std::vector<TAccessibleItem>& items) {
        for (const TModeRow& row : modeTable)
            items.push_back({row.caption, catalogue::tr(row.hint), menuBtn->BtnRect(row.mode),
                             menuBtn->BtnStatus(row.mode) == stDown});
    };

    // Each status field is named by the label before it.
    const std::pair<TLabel*, TStaticText*> fields[] = {
        {Label3, marktext},   {Label1, freeText},  {Label4, xtext},    {Label5, ytext},
        {Label6, parenttext}, {Label7, childtext}, {Label8, nexttext}, {Label9, previoustext},
    };
    for (const auto& [label, field] : fields) {
        field->Accessible.role = arField;
        field->Accessible.name = label->Caption();
    }
    for (TLabel* label : {Label2, Label10, Label3, Label1, Label4, Label5, Label6, Label7, Label8, Label9})
        label->Accessible.role = arLabel;

    msglabel->Accessible.role = arStatusBar;

    actionbox->Accessible.role = arList;
    actionbox->Accessible.name = "journal";
    actionbox->Accessible.listItems = [this](std::vector<TAccessibleItem>& items) {
        for (uint16_t i = 1; i <= journalTop; ++i) {
            const std::string line = journalLine(i);
            items.push_back({line, journal[i].linked != 0 ? "linked with the line above" : "", journalLineRect(i)});
        }
    };

    treebox->Accessible.role = arList;
    treebox->Accessible.listItems = [this](std::vector<TAccessibleItem>& items) {
        for (TElementNr n = 1; n <= maxElement; ++n) {
            if (overviewShown) {
                items.push_back({sentences::element(n), overviewDescription(n), overviewCellRect(n)});
            } else {
                items.push_back(
                    {sentences::element(n), elementDescription(n), rules::hasPlace(n) ? elementRect(n) : TRect{}});
            }
        }
    };
    treebox->Accessible.name = "tree picture";
}

void TForm1::tell(const std::string& sentence) {
    msglabel->Accessible.text = sentence;
    msglabel->AccessibleSaid();
}
