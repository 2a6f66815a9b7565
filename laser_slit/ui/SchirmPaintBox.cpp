#include "SchirmPaintBox.h"

#include "drawing/Schirmansicht.h"

#include <QPaintEvent>
#include <QPainter>

TSchirmPaintBox::TSchirmPaintBox(const laser::TSchirmansicht& ansicht, QWidget* eltern)
    : QWidget(eltern), ansicht_(ansicht) {
    setFixedSize(laser::TSchirmansicht::Breite, laser::TSchirmansicht::Hoehe);
    // Every pixel is painted from the picture; nothing needs to be erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSchirmPaintBox::paintEvent(QPaintEvent* ereignis) {
    QPainter p(this);
    p.drawImage(ereignis->rect().topLeft(), ansicht_.Bild(), ereignis->rect());
}
