#include "ui/Bildschirm.h"

#include "model/Basis.h"

#include <QGuiApplication>
#include <QScreen>

TBildschirm TBildschirm::System() {
    TBildschirm b;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        b.Breite = s->geometry().width();
        b.Hoehe = s->geometry().height();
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
