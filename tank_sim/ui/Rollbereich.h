#pragma once
// A strip or column of controls that is seen whole wherever the window leaves room for it and
// scrolls where it does not: a scroll area that scrolls in one direction only and takes the
// size its contents need in the other, plus the scroll bar's thickness while the bar is shown.
// The design window keeps its placement buttons and property pages in a vertical one (a short
// screen scrolls the column, never squeezes it), the superposition tab its control groups in
// a horizontal one (a narrow screen scrolls the row).

#include <QScrollArea>

class TRollbereich : public QScrollArea {
public:
    // `richtung`: the direction it scrolls in. Takes ownership of `inhalt`.
    TRollbereich(Qt::Orientation richtung, QWidget* inhalt, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* ev) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // Whether the contents need more room in the scrolling direction than there is.
    bool RollbalkenNoetig() const;
    // Size across the scrolling direction: the contents' own plus the bar while it is shown.
    int Quermass() const;

    Qt::Orientation Richtung;
    bool BalkenGezeigt = false;
};
