// The floor for start-up and memory: a bare Qt Widgets window with the main
// window's client size and one text control for each row of its layout table,
// at the same place and size, in the same font. Buttons and the mode menu
// become push buttons, everything else a label; a row without a caption shows
// its name, so that every control draws text. It ends right after its first
// painted frame.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "bench/first_frame.h"
#include "window/layout.h"

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { bench::endAfterFirstFrame(); }
};

QFont fontOf(const TFont& f) {
    QFont q(QString::fromStdString(f.Name));
    // The rows use negative heights: the character height in pixels.
    q.setPixelSize(f.Height < 0 ? -f.Height : f.Height);
    q.setBold((f.Style & fsBold) != 0);
    return q;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.setWindowTitle("bare window");
    window.setFixedSize(layout::clientWidth, layout::clientHeight);
    window.setFont(fontOf(layout::formFont()));
    for (int i = 0; i < layout::rowCount; ++i) {
        const layout::Row& row = layout::rows[i];
        const QString text = QString::fromUtf8(row.caption[0] != '\0' ? row.caption : row.name);
        const bool button = std::holds_alternative<TSpeedButton * TForm1::*>(row.slot) ||
                            std::holds_alternative<TRixArrayBtn * TForm1::*>(row.slot);
        QWidget* control = button ? static_cast<QWidget*>(new QPushButton(text, &window))
                                  : static_cast<QWidget*>(new QLabel(text, &window));
        control->setGeometry(row.left, row.top, row.width, row.height);
        control->setFont(fontOf(row.font));
    }
    window.show();
    return app.exec();
}
