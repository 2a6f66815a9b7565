#include "ui/Bildschirm.h"

#include "model/Basis.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

TBildschirm TBildschirm::System() {
    TBildschirm b;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        b.Breite = s->geometry().width();
        b.Hoehe = s->geometry().height();
        b.Verfuegbar = s->availableGeometry().translated(-s->geometry().topLeft());
        b.ppi = Runden(s->logicalDotsPerInch());
        if (b.ppi <= 0) b.ppi = 96;
        if (s->depth() > 0) b.Farbtiefe = s->depth();
    }
    return b;
}

int TBildschirm::Panelanker_x() const {
    return Breite < 1001 ? 555 : Runden((Breite - 1024) / 2.0) + 1020;
}

int TBildschirm::Panelanker_y() const {
    // Chosen by the width too: a narrow screen is assumed to be 800 x 600 or smaller.
    return Breite < 1001 ? 155 : Runden((Hoehe - 768) / 2.0) + 23;
}

QRect TBildschirm::Frei() const {
    const QRect ganz(0, 0, Breite, Hoehe);
    const QRect f = Verfuegbar.intersected(ganz);
    return f.isEmpty() ? ganz : f;
}

QSize TBildschirm::Fenstergroesse(QSize wunsch, int zusatz) const {
    const QRect f = Frei();
    if (wunsch.width() <= f.width() && wunsch.height() + zusatz <= f.height()) return wunsch;
    // Scale both sides alike; truncate so the result never exceeds the room.
    const double s = std::min(double(f.width()) / wunsch.width(),
                              double(std::max(1, f.height() - zusatz)) / wunsch.height());
    return {std::max(1, int(wunsch.width() * s)), std::max(1, int(wunsch.height() * s))};
}

QPoint TBildschirm::Fensterlage(QPoint wunsch, QSize groesse, int titel) const {
    const QRect f = Frei();
    // The window's own position is its frame's: the title bar lies below it, then the menu bar
    // and the client area.
    const int x = std::max(f.left(), std::min(wunsch.x(), f.left() + f.width() - groesse.width()));
    const int y =
        std::max(f.top(), std::min(wunsch.y(), f.top() + f.height() - groesse.height() - titel));
    return {x, y};
}
