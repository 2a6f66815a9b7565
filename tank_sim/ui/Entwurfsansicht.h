#pragma once

#include <QWidget>

class TFMain;
class TPainterZeichenflaeche;

// PaintBox1, the design view: shows the picture the simulation drew into the QImage canvas
// and hands mouse events to the design window, which owns the editing logic.
class TEntwurfsansicht : public QWidget {
    Q_OBJECT
public:
    TEntwurfsansicht(TFMain* hauptfenster, const TPainterZeichenflaeche& flaeche,
                     QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;

private:
    TFMain* Hauptfenster;
    const TPainterZeichenflaeche& Flaeche;
};
