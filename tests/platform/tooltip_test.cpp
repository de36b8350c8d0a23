// Tooltips: a short one stays one line, as the toolkit shows it; one too wide
// for two thirds of the screen is broken between words into lines no wider,
// so that it never runs off a small screen. A control's hint is broken so as
// it shows, and its whole text stays what the control says it is.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QToolTip>

#include "platform/accessibility_p.h"
#include "platform/forms.h"
#include "platform/testing/simulate.h"
#include "platform/widget.h"

namespace {

// A text about twice as wide as two thirds of the screen, in words.
std::string tooWide() {
    const int widest = QGuiApplication::primaryScreen()->availableGeometry().width() * 2 / 3;
    const QFontMetrics metrics(QToolTip::font());
    std::string text;
    while (metrics.horizontalAdvance(QString::fromStdString(text)) <= 2 * widest)
        text += "ein Kästchen auf ein anderes ziehen ";
    return text + "Ende";
}

}  // namespace

TEST(Tooltip, StaysOneLineUntilItWouldRunOffTheScreen) {
    const int widest = QGuiApplication::primaryScreen()->availableGeometry().width() * 2 / 3;
    const QFontMetrics metrics(QToolTip::font());
    const std::string shortText = "key 1; drag a box onto another";
    EXPECT_EQ(tooltipText(shortText, nullptr).toStdString(), shortText);

    const std::string longText = tooWide();
    const QString shown = tooltipText(longText, nullptr);
    const QStringList lines = shown.split(QLatin1Char('\n'));
    EXPECT_GE(lines.size(), 3);
    for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), widest) << line.toStdString();
    // Every word is kept, in its order: only spaces became line breaks.
    EXPECT_EQ(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString(), longText);
}

TEST(Tooltip, AControlsHintShowsBrokenIntoLinesAsTheMouseRestsOnIt) {
    auto* form = new TForm;
    form->SetClientWidth(300);
    form->SetClientHeight(200);
    auto* box = new TPaintBox(form);
    box->SetBounds(10, 10, 100, 60);
    const std::string hint = tooWide();
    box->SetHint(hint);
    box->SetShowHint(true);
    form->Show();
    simulate::processEvents();

    QWidget* w = box->Widget();
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(w, &rest);
    EXPECT_EQ(QToolTip::text(), tooltipText(hint, w));
    EXPECT_TRUE(QToolTip::text().contains(QLatin1Char('\n')));
    EXPECT_EQ(box->Hint(), hint) << "the control's own text is not broken";
    QToolTip::hideText();
    FreeForm(form);
}
