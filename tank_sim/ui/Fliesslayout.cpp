/*
 * Wraps a row of layout items like words in a paragraph. Each item keeps its size hint and goes to
 * the right of the previous one, unless it would cross the right edge; then it opens a new line.
 * Anordnen() does both the measuring for heightForWidth() (setzen false) and the placing for
 * setGeometry() (setzen true), so the height reported and the positions used always agree. The
 * layout owns its items and deletes them with itself.
 */
#include "ui/Fliesslayout.h"

#include <QWidget>

#include <algorithm>

TFliesslayout::TFliesslayout(QWidget* parent, int abstand)
    : QLayout(parent), Zwischenraum(abstand) {
    setContentsMargins(0, 0, 0, 0);
}

TFliesslayout::~TFliesslayout() {
    // Deletes every item the layout holds, including the spacers from Abstand().
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFliesslayout::Abstand(int breite) {
    // Only the width counts: Anordnen() and sizeHint() read the spacer's sizeHint().width() and
    // ignore its height.
    addItem(new QSpacerItem(breite, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

void TFliesslayout::addItem(QLayoutItem* item) {
    Elemente.append(item);
    invalidate();
}

int TFliesslayout::count() const {
    return static_cast<int>(Elemente.size());
}

QLayoutItem* TFliesslayout::itemAt(int index) const {
    return index >= 0 && index < Elemente.size() ? Elemente.at(index) : nullptr;
}

QLayoutItem* TFliesslayout::takeAt(int index) {
    if (index < 0 || index >= Elemente.size()) return nullptr;
    QLayoutItem* item = Elemente.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations TFliesslayout::expandingDirections() const {
    return {};
}

bool TFliesslayout::hasHeightForWidth() const {
    return true;
}

int TFliesslayout::heightForWidth(int breite) const {
    return Anordnen(QRect(0, 0, breite, 0), false);
}

QSize TFliesslayout::sizeHint() const {
    // Everything on one line, as Anordnen() puts it when there is room.
    int breite = 0, hoehe = 0;
    bool leer = true;
    for (QLayoutItem* item : Elemente) {
        // Follows the same rules as Anordnen(): a spacer adds width only after a visible item. It
        // is tested before isEmpty() because a QSpacerItem reports itself as empty.
        if (item->spacerItem()) {
            if (!leer) breite += item->sizeHint().width();
            continue;
        }
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        breite += (leer ? 0 : Zwischenraum) + s.width();
        hoehe = std::max(hoehe, s.height());
        leer = false;
    }
    const QMargins r = contentsMargins();
    return QSize(breite + r.left() + r.right(), hoehe + r.top() + r.bottom());
}

QSize TFliesslayout::minimumSize() const {
    // One item per line: as wide as the widest item.
    QSize groesste;
    for (const QLayoutItem* item : Elemente)
        if (!item->isEmpty()) groesste = groesste.expandedTo(item->minimumSize());
    const QMargins r = contentsMargins();
    return groesste + QSize(r.left() + r.right(), r.top() + r.bottom());
}

void TFliesslayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Anordnen(rect, true);
}

int TFliesslayout::Anordnen(const QRect& rect, bool setzen) const {
    const QMargins r = contentsMargins();
    const QRect innen = rect.marginsRemoved(r);
    // First the lines: which items share one, where each sits, how high each line is.
    struct TZeile {
        int anfang, ende, hoehe;
    };
    QList<TZeile> zeilen;
    QList<int> xPos(Elemente.size(), 0);
    int x = 0, anfang = 0, hoehe = 0;
    bool leer = true; // no item on the line yet
    for (int i = 0; i < Elemente.size(); ++i) {
        QLayoutItem* item = Elemente.at(i);
        // Example with width 100, Zwischenraum 6, and two 40-pixel items with a 20-pixel spacer
        // between them. x becomes 60, so the second item would start at 66 and end at 106, and it
        // wraps. Without the spacer it would fit at 46.
        if (item->spacerItem()) {
            if (!leer) x += item->sizeHint().width(); // a gap only between items of a line
            continue;
        }
        if (item->isEmpty()) continue; // hidden
        const QSize s = item->sizeHint();
        int start = leer ? 0 : x + Zwischenraum;
        // There is no wrap before the first item. An item wider than the line still gets a line of
        // its own and sticks out to the right, and the item after it wraps again.
        if (!leer && start + s.width() > innen.width()) {
            zeilen.append({anfang, i, hoehe});
            anfang = i;
            hoehe = 0;
            start = 0;
        }
        xPos[i] = start;
        x = start + s.width();
        hoehe = std::max(hoehe, s.height());
        leer = false;
    }
    if (!leer) zeilen.append({anfang, static_cast<int>(Elemente.size()), hoehe});

    int y = innen.top();
    for (int z = 0; z < zeilen.size(); ++z) {
        const TZeile& zeile = zeilen.at(z);
        if (z > 0) y += Zwischenraum;
        if (setzen)
            for (int i = zeile.anfang; i < zeile.ende; ++i) {
                QLayoutItem* item = Elemente.at(i);
                if (item->spacerItem() || item->isEmpty()) continue;
                const QSize s = item->sizeHint();
                item->setGeometry(
                    QRect(QPoint(innen.left() + xPos[i], y + (zeile.hoehe - s.height()) / 2), s));
            }
        y += zeile.hoehe;
    }
    // With no visible item there is no line, and only the top and bottom margins are returned.
    return y - innen.top() + r.top() + r.bottom();
}
