// The desktop's services for the window's file commands: the file dialogs, the
// message boxes, a pop-up menu, the clipboard, a picture made into PNG, a call
// once the window is up, and how the program ends on a termination signal. Each
// is the toolkit's stock service, so that it looks, reads and works with the keys
// and a screen reader as every other program's does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/forms.h"

// A file dialog for one kind of file: its name in the filter ("Norvant trees") and
// its suffix without the dot ("norvant").
struct TFileKind {
    std::string name;
    std::string suffix;
};

// Asks for an existing file of that kind to open. "" when the user cancelled.
std::string PromptForOpen(TForm* owner, const std::string& title, const TFileKind& kind, const std::string& folder);

// Asks for a file name to save to; a name typed without the suffix gets it, and
// a file that exists is replaced only after the dialog's own question. `suggested`
// is the path the dialog starts with. "" when the user cancelled.
std::string PromptForSave(TForm* owner, const std::string& title, const TFileKind& kind, const std::string& suggested);

// What a question about unsaved changes was answered.
enum TSaveAnswer : uint8_t { saSave, saDiscard, saCancel };

// Asks whether to save the changes before they would be lost: Save, Discard, Cancel
// (Esc and closing the box: Cancel).
TSaveAnswer AskToSave(TForm* owner, const std::string& question);

// Asks a question with two answers, the first the default; true for the first.
bool AskChoice(TForm* owner, const std::string& question, const std::string& first, const std::string& second);

// Tells that something went wrong, until the user closes the box; a long text
// wraps, even within a long name, so the box stays no wider than the screen allows.
void ShowProblem(TForm* owner, const std::string& text);

// Puts a table on the clipboard: tab-separated rows as plain text, which a
// spreadsheet pastes into cells, and the same as an HTML table, which a word
// processor pastes as a table.
void CopyTable(const std::vector<std::vector<std::string>>& rows);

// What the canvas holds as a PNG picture at the window's scale, for a file. False
// when it could not be made.
bool PictureAsPng(TCanvas* canvas, std::string& png);

// Runs `call` once, from the event loop, after what is waiting now has been
// handled, if `form` still exists then; a form freed first takes it along.
void CallSoon(TForm* form, std::function<void()> call);

// SIGTERM, SIGINT and SIGHUP end the program at once, as a crash does: nothing is
// cleaned up, so what a crash would leave behind is kept.
void EndOnTerminationSignals();

// A pop-up menu of commands, each with its caption and the key that runs it too
// (shown beside the caption, "Ctrl+S"; "" for none).
// Keys written as a menu item takes them ("Ctrl+Shift+S"), as the toolkit
// names them to the user in the language loaded ("Strg+Umschalt+S").
std::string NativeKeyName(const std::string& keys);

class TPopupMenu {
public:
    struct Item {
        std::string caption;
        std::string keys;
        std::function<void()> onClick;
        // A submenu's items; with any, the item opens them and runs nothing itself.
        std::vector<Item> items;
    };
    std::vector<Item> Items;
    // Runs before each showing, so that items that take reading (from files)
    // are made only once the menu is wanted.
    std::function<void()> BeforePopup;

    // Shows the menu with its top-left corner at (x, y) of the control, and runs
    // the chosen item's command once the menu has closed. Opened with the keys,
    // its first item is the current one from the start.
    void Popup(TControl* control, int x, int y, bool byKeys = false);
};
