// What the window tells a screen reader: the role, name and description of
// each control, the items of the mode menu, the journal view and the tree
// picture, and the sentence that says what the last action did. The buttons'
// descriptions are their tooltips too.
#include <string>

#include "window/Unit1.h"
#include "window/catalogue.h"
#include "window/sentences.h"

using namespace tree_unit;

namespace {

struct ButtonText {
    TSpeedButton* TForm1::*button;
    TAccessibleRole role;
    catalogue::TText hint;
};

// Each says the key and the mouse's way: short, since it is heard at every stop.
const ButtonText buttonTexts[] = {
    {&TForm1::initBtn, arPushButton,
     NV_TEXT("buttons", "click or press Space: empty the tree and the journal, which cannot be undone")},
    {&TForm1::startBtn, arToggleButton,
     NV_TEXT("buttons", "key L or a click: while on, the edits that follow are undone together")},
    {&TForm1::downbtn, arPushButton,
     NV_TEXT("buttons", "key S or a click: move the mark one step along the walk of the tree")},
    {&TForm1::undoBtn, arPushButton,
     NV_TEXT("buttons", "Ctrl+Z or a click: take back the last edit, or the last linked group")},
    {&TForm1::purgeBtn, arPushButton,
     NV_TEXT("buttons", "click or press Space: free what the journal holds aside, which cannot be undone")},
    {&TForm1::SpeedButton1, arPushButton,
     NV_TEXT("buttons", "key E, or hold down with the mouse: show the links of all 50 elements")},
};

}  // namespace

void TForm1::describeControls() {
    Image1->Accessible.role = arLink;
    Image1->Accessible.name = catalogue::tr(NV_TEXT("logo", "visit website"));
    Image1->SetHint(catalogue::tr(NV_TEXT("logo", "click or press Space: open Norvant's web page in the browser")));
    Image1->SetShowHint(true);

    for (const ButtonText& b : buttonTexts) {
        TSpeedButton* button = this->*(b.button);
        button->Accessible.role = b.role;
        button->SetHint(catalogue::tr(b.hint));
        button->SetShowHint(true);
    }

    menuBtn->Accessible.role = arRadioGroup;
    menuBtn->Accessible.name = catalogue::tr(NV_TEXT("modes", "mode"));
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

    // The journal's lines as shown, each described in words. A description,
    // not a hint: the view shows no tooltip.
    actionbox->Accessible.role = arList;
    actionbox->Accessible.name = catalogue::tr(NV_TEXT("journal", "journal"));
    actionbox->Accessible.description =
        catalogue::tr(NV_TEXT("journal", "one line per edit, the newest at the bottom; Up and Down read the lines"));
    actionbox->Accessible.listItems = [this](std::vector<TAccessibleItem>& items) {
        for (uint16_t i = 1; i <= journalTop; ++i)
            items.push_back({journalLine(i), sentences::journalWords(journal[i]), journalLineRect(i)});
    };

    treebox->Accessible.role = arList;
    treebox->Accessible.listItems = [this](std::vector<TAccessibleItem>& items) {
        for (TElementNr n = 1; n <= maxElement; ++n) {
            if (overviewShown) {
                items.push_back(
                    {sentences::element(n), sentences::overviewDescription(n, CurrentTheme()), overviewCellRect(n)});
            } else {
                items.push_back({sentences::element(n), sentences::elementDescription(n),
                                 rules::hasPlace(n) ? elementRect(n) : TRect{}});
            }
        }
    };
    nameTreePicture();
}

// The tree picture's name and description: the tree, or the overview over it.
void TForm1::nameTreePicture() {
    if (overviewShown) {
        treebox->Accessible.name = catalogue::tr(NV_TEXT("accessibility", "element overview"));
        treebox->Accessible.description =
            catalogue::tr(NV_TEXT("overview", "the arrows move over the 50 records; E or Esc hides the overview"));
    } else {
        treebox->Accessible.name = catalogue::tr(NV_TEXT("accessibility", "tree picture"));
        treebox->Accessible.description = catalogue::tr(
            NV_TEXT("tree picture", "the arrows move over the boxes; Space acts on one as a click or a drag does"));
    }
}

// The one channel of what the window says: the message line's accessible
// text keeps the sentence, and the form has a screen reader say it.
void TForm1::tell(const std::string& sentence) {
    msglabel->Accessible.text = sentence;
    msglabel->AccessibleChanged();
    Announce(sentence);
}
