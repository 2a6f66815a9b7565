/*
 * A frameless tool window that stays on top, with a label over a bar from 0 to 100. Zeigen resets
 * the bar, centres the window over the window of ueber and paints it at once. Position_setzen
 * moves the bar and Verbergen hides the window.
 */
#include "ui/Fortschrittsanzeige.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

TFortschrittsfenster::TFortschrittsfenster(QWidget* ueber)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint),
      ueber_(ueber) {
    setObjectName("Fortschritt");
    auto* l = new QVBoxLayout(this);
    text_ = new QLabel(this);
    balken_ = new QProgressBar(this);
    balken_->setRange(0, 100);
    l->addWidget(text_);
    l->addWidget(balken_);
    setFixedSize(260, 70);
}

void TFortschrittsfenster::Zeigen(const std::string& sprache) {
    // Any language name other than "Deutsch" gets the English text.
    text_->setText(sprache == "Deutsch" ? "Bitte warten ..." : "Please wait ...");
    balken_->setValue(0);
    if (ueber_) {
        const QRect r = ueber_->window()->geometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    // The redraw blocks the event loop; paint the window now.
    repaint();
}

void TFortschrittsfenster::Position_setzen(int prozent) {
    // Out-of-range values are clamped, so 130 shows as 100 and -4 as 0.
    balken_->setValue(std::clamp(prozent, 0, 100));
    if (isVisible()) balken_->repaint();
}

void TFortschrittsfenster::Verbergen() {
    hide();
}

int TFortschrittsfenster::Prozent() const {
    return balken_->value();
}
