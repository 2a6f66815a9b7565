#pragma once
// TSchirmPaintBox: the paint box of the main window that shows the composed screen area
// (frame, scale and screen picture, 821 × 310). It only paints the retained picture, so
// covering and uncovering the window shows the last picture again unchanged.

#include <QWidget>

namespace laser {
class TSchirmansicht;
}

class TSchirmPaintBox : public QWidget {
    Q_OBJECT
public:
    TSchirmPaintBox(const laser::TSchirmansicht& ansicht, QWidget* eltern = nullptr);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    const laser::TSchirmansicht& ansicht_;
};
