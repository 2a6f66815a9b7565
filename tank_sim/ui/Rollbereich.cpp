#include "ui/Rollbereich.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>

TRollbereich::TRollbereich(Qt::Orientation richtung, QWidget* inhalt, QWidget* parent)
    : QScrollArea(parent), Richtung(richtung) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(inhalt);
    // The contents show the background of whatever the area sits on (a tab page is lighter
    // than a window), not a filled box of their own.
    inhalt->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    if (Richtung == Qt::Vertical) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The contents change their needs when a page or a group is swapped; the area follows.
    inhalt->installEventFilter(this);
}

bool TRollbereich::RollbalkenNoetig() const {
    const QWidget* inhalt = widget();
    if (!inhalt) return false;
    const QSize noetig = inhalt->minimumSizeHint();
    return Richtung == Qt::Vertical ? noetig.height() > height() : noetig.width() > width();
}

int TRollbereich::Quermass() const {
    const QWidget* inhalt = widget();
    if (!inhalt) return 0;
    const QSize noetig = inhalt->minimumSizeHint().expandedTo(inhalt->minimumSize());
    if (Richtung == Qt::Vertical)
        return noetig.width() + (BalkenGezeigt ? verticalScrollBar()->sizeHint().width() : 0);
    return noetig.height() + (BalkenGezeigt ? horizontalScrollBar()->sizeHint().height() : 0);
}

QSize TRollbereich::minimumSizeHint() const {
    // Along the scrolling direction a little is enough: the rest is reached by scrolling.
    const int entlang = 3 * fontMetrics().height();
    return Richtung == Qt::Vertical ? QSize(Quermass(), entlang) : QSize(entlang, Quermass());
}

QSize TRollbereich::sizeHint() const {
    const QWidget* inhalt = widget();
    const QSize inhaltGroesse = inhalt ? inhalt->sizeHint() : QSize();
    return Richtung == Qt::Vertical ? QSize(Quermass(), inhaltGroesse.height())
                                    : QSize(inhaltGroesse.width(), Quermass());
}

void TRollbereich::resizeEvent(QResizeEvent* ev) {
    QScrollArea::resizeEvent(ev);
    const bool noetig = RollbalkenNoetig();
    if (noetig != BalkenGezeigt) {
        BalkenGezeigt = noetig;
        updateGeometry();
    }
}

bool TRollbereich::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == widget() && ev->type() == QEvent::LayoutRequest) {
        BalkenGezeigt = RollbalkenNoetig();
        updateGeometry();
    }
    return QScrollArea::eventFilter(obj, ev);
}
