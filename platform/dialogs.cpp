// The file dialogs, message boxes, pop-up menu, clipboard and picture files: Qt's
// own, on the form's window.
#include "platform/dialogs.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCompleter>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <memory>
#include <optional>

#include "platform/surface.h"
#include "platform/widget.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// With no owner the dialog gets no parent and stands on its own instead of over the form.
QWidget* windowOf(TForm* owner) { return owner != nullptr ? owner->Widget() : nullptr; }

// Builds Qt's name filter: name "Norvant trees" with suffix "norvant" gives "Norvant trees
// (*.norvant)".
QString filterOf(const TFileKind& kind) { return q(kind.name) + QStringLiteral(" (*.") + q(kind.suffix) + ')'; }

// How long a dialog is given to come up and be read by a screen reader
// before a sentence that was told as it opened is told.
constexpr int settleMs = 1000;
// How long the desktop is given to make a window active again after a dialog.
constexpr int activateMs = 200;
// How long what a dialog's answer did waits, for the window to come back.
constexpr int backMs = 500;
// How long a menu opened with the keys waits before its first item is chosen.
constexpr int menuSettleMs = 150;

// Calls `settled` once the dialog has been shown and active for settleMs,
// counted again from each time it is shown or made active.
class Settling : public QObject {
public:
    Settling(QWidget& dialog, std::function<void()> settled) : settled_(std::move(settled)) {
        timer_.setSingleShot(true);
        timer_.setInterval(settleMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { settled_(); });
        dialog.installEventFilter(this);
        if (dialog.isVisible()) timer_.start();
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) timer_.start();
        return false;
    }

private:
    std::function<void()> settled_;
    QTimer timer_;
};

bool anotherDialog() {
    return QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr;
}

// The window active again after a dialog, with the focus where it was.
void giveBack(QWidget* window, QPointer<QWidget> focused) {
    if (anotherDialog() || !window->isVisible()) return;
    window->activateWindow();
    if (focused != nullptr && focused->window() == window) focused->setFocus(Qt::OtherFocusReason);
    // The desktop may have kept the window active all along (a pop-up took
    // the keys from it, not another window), and then tells the toolkit
    // nothing: the toolkit, and a screen reader with it, would know of no
    // active window. Once the desktop has had the time to say, the window is
    // made the toolkit's active one where none is.
    QTimer::singleShot(activateMs, window, [window, focused] {
        if (QApplication::activeWindow() != nullptr || anotherDialog() || !window->isVisible()) return;
        QApplication::setActiveWindow(window);
        if (focused != nullptr && focused->window() == window) focused->setFocus(Qt::OtherFocusReason);
    });
}

// Runs a dialog or a menu until it is closed, and leaves the owner's window as
// it found it: active, with the keyboard focus where it was. A sentence the
// owner told just before, still waiting to be said, would be lost among what a
// screen reader says of the dialog coming up: it is told once the dialog has
// settled, or once it has closed if that is sooner. A pop-up the dialog left
// open (the completion list of a name typed and taken with Enter) is closed,
// since while it stands no window is the active one and the keys reach none.
template <typename Run>
auto runModal(TForm* owner, QWidget& dialog, Run run) {
    QWidget* window = windowOf(owner);
    QPointer<QWidget> focused = QApplication::focusWidget();
    auto waiting = std::make_shared<std::string>(owner != nullptr ? owner->TakeAnnouncement() : std::string());
    std::unique_ptr<Settling> settling;
    if (!waiting->empty())
        settling = std::make_unique<Settling>(dialog, [owner, waiting] {
            owner->Announce(*waiting);
            waiting->clear();
        });
    auto result = run();
    settling.reset();
    for (QCompleter* c : dialog.findChildren<QCompleter*>())
        if (c->popup() != nullptr && c->popup()->isVisible()) c->popup()->hide();
    for (int left = 8; left > 0 && QApplication::activePopupWidget() != nullptr; --left)
        QApplication::activePopupWidget()->hide();
    // Once what the closing queued is done, unless another dialog has come up
    // in the meantime (the question before a file is opened, then the file
    // dialog), where the window coming back first would only be noise.
    if (window != nullptr) QTimer::singleShot(0, window, [window, focused] { giveBack(window, focused); });
    // What the answer does is said once the window is back and read.
    if (owner != nullptr) owner->HoldAnnouncements(backMs);
    if (!waiting->empty()) owner->Announce(*waiting);
    return result;
}

// While a file dialog is made and set up, before it is shown, the toolkit
// tells a screen reader of every item its lists and boxes get and every name
// its buttons take: dozens of events about widgets nobody can see yet, which
// leave the screen reader so far behind that it drops what the dialog's own
// coming up would have it say. They are not passed on; the dialog is read
// whole once it is shown.
class QuietWhileMade {
public:
    QuietWhileMade() { previous_ = QAccessible::installUpdateHandler(&drop); }
    ~QuietWhileMade() { QAccessible::installUpdateHandler(previous_); }
    QuietWhileMade(const QuietWhileMade&) = delete;
    QuietWhileMade& operator=(const QuietWhileMade&) = delete;

private:
    static void drop(QAccessibleEvent* e) {
        auto* w = qobject_cast<QWidget*>(e->object());
        if (w != nullptr && !w->isVisible()) return;
        if (e->object() == nullptr) return;  // an item of a hidden list
        QAccessible::UpdateHandler mine = QAccessible::installUpdateHandler(previous_);
        QAccessible::updateAccessibility(e);
        QAccessible::installUpdateHandler(mine);
    }
    static inline QAccessible::UpdateHandler previous_ = nullptr;
};

int runDialog(TForm* owner, QDialog& dialog) {
    return runModal(owner, dialog, [&dialog] { return dialog.exec(); });
}

std::string pathOf(TForm* owner, QFileDialog& dialog) {
    if (runDialog(owner, dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return dialog.selectedFiles().constFirst().toStdString();
}

// The title of every box: the program's name, as the desktop shows it.
QString boxTitle() { return QGuiApplication::applicationDisplayName(); }

}  // namespace

std::string PromptForOpen(TForm* owner, const std::string& title, const TFileKind& kind, const std::string& folder) {
    std::optional<QuietWhileMade> quiet(std::in_place);
    QFileDialog dialog(windowOf(owner), q(title), q(folder), filterOf(kind));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    quiet.reset();
    return pathOf(owner, dialog);
}

std::string PromptForSave(TForm* owner, const std::string& title, const TFileKind& kind, const std::string& suggested) {
    std::optional<QuietWhileMade> quiet(std::in_place);
    QFileDialog dialog(windowOf(owner), q(title), QString(), filterOf(kind));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(q(kind.suffix));
    dialog.selectFile(q(suggested));
    quiet.reset();
    return pathOf(owner, dialog);
}

TSaveAnswer AskToSave(TForm* owner, const std::string& question) {
    QMessageBox box(QMessageBox::Warning, boxTitle(), q(question),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, windowOf(owner));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (runDialog(owner, box)) {
        case QMessageBox::Save: return saSave;
        case QMessageBox::Discard: return saDiscard;
        default: return saCancel;
    }
}

bool AskChoice(TForm* owner, const std::string& question, const std::string& first, const std::string& second) {
    QMessageBox box(QMessageBox::Question, boxTitle(), q(question), QMessageBox::NoButton, windowOf(owner));
    QPushButton* yes = box.addButton(q(first), QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(q(second), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    runDialog(owner, box);
    return box.clickedButton() == yes;
}

namespace {

// The text with a place to break the line after each slash, dash, dot and
// underscore and within every long run without one, so that a long file name
// or path wraps in the box instead of widening it.
QString breakable(const QString& text) {
    constexpr int longestRun = 16;
    QString out;
    int run = 0;
    for (const QChar c : text) {
        out += c;
        run = c.isSpace() ? 0 : run + 1;
        if (c == '/' || c == '-' || c == '.' || c == '_' || run >= longestRun) {
            out += QChar(0x200B);
            run = 0;
        }
    }
    return out;
}

}  // namespace

void ShowProblem(TForm* owner, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, boxTitle(), breakable(q(text)), QMessageBox::Ok, windowOf(owner));
    // A screen reader reads the text as it is, without the places to break.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setAccessibleName(q(text));
    runDialog(owner, box);
}

// Builds both forms in one pass: rows {a, b} and {c} give the text "a\tb\nc\n", with a tab only
// between cells and a newline after each row. Cells are escaped for HTML alone, so "<" shows as
// itself there.
void CopyTable(const std::vector<std::vector<std::string>>& rows) {
    QString text, html = QStringLiteral("<table>");
    for (const auto& row : rows) {
        html += QStringLiteral("<tr>");
        for (size_t i = 0; i < row.size(); i++) {
            if (i > 0) text += '\t';
            text += q(row[i]);
            html += QStringLiteral("<td>") + q(row[i]).toHtmlEscaped() + QStringLiteral("</td>");
        }
        text += '\n';
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

bool PictureAsPng(TCanvas* canvas, std::string& png) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !canvas->Surface()->pixels().save(&buffer, "PNG")) return false;
    png.assign(bytes.constData(), size_t(bytes.size()));
    return true;
}

// The form's widget is the timer's context object: destroying it drops the pending call.
void CallSoon(TForm* form, std::function<void()> call) { QTimer::singleShot(0, form->Widget(), std::move(call)); }

void EndOnTerminationSignals() {
    for (int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, SIG_DFL);
}

std::string NativeKeyName(const std::string& keys) {
    return QKeySequence(q(keys)).toString(QKeySequence::NativeText).toStdString();
}

void TPopupMenu::Popup(TControl* control, int x, int y, bool byKeys) {
    if (BeforePopup) BeforePopup();
    QMenu menu(control->Widget());
    std::function<void()> chosen;
    // Each item, a submenu's items within it. The key goes after a tab in the
    // caption, as the menu would show it beside the caption anyway, so that a
    // screen reader reads it with the item.
    std::function<void(QMenu*, const std::vector<Item>&)> add = [&](QMenu* into, const std::vector<Item>& items) {
        for (const Item& item : items) {
            if (!item.items.empty()) {
                add(into->addMenu(q(item.caption)), item.items);
                continue;
            }
            QAction* action = into->addAction(q(item.caption));
            if (!item.keys.empty()) {
                const QKeySequence keys(q(item.keys));
                action->setShortcut(keys);
                action->setText(q(item.caption) + '\t' + keys.toString(QKeySequence::NativeText));
            }
            action->setShortcutVisibleInContextMenu(true);
            QObject::connect(action, &QAction::triggered, [&chosen, &item] { chosen = item.onClick; });
        }
    };
    add(&menu, Items);
    // Opened with the keys, the menu starts on its first item, which a screen
    // reader then reads at once; the mouse opens it with none chosen. The item
    // is chosen a moment after the menu is up: the desktop tells once more of
    // the main window as the menu takes the keys, and a screen reader reading
    // that after the item would leave the window's name as the last word.
    if (byKeys && !menu.actions().isEmpty())
        QTimer::singleShot(menuSettleMs, &menu, [&menu] {
            if (menu.activeAction() == nullptr) menu.setActiveAction(menu.actions().constFirst());
        });
    runModal(control->Owner(), menu, [&] {
        menu.exec(control->Widget()->mapToGlobal(QPoint(x, y)));
        return 0;
    });
    if (chosen) chosen();
}
