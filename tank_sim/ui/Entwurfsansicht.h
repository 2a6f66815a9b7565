#pragma once

#include <QWidget>

class TFMain;
class TPainterZeichenflaeche;
class TSimulation;
class TWannenObjekt;

// PaintBox1, the design view: shows the picture the simulation drew into the QImage canvas
// and hands mouse events to the design window, which owns the editing logic. It takes the
// keyboard focus (the design window acts on its keys) and shows it with a dotted frame; for a
// screen reader its description lists the objects in the tank.
class TEntwurfsansicht : public QWidget {
    Q_OBJECT
public:
    TEntwurfsansicht(TFMain* hauptfenster, const TPainterZeichenflaeche& flaeche,
                     QWidget* parent = nullptr);

    // The accessible description after a change: the tank and every object it shows.
    void Beschreiben(const TSimulation& simulation, const TWannenObjekt* auswahl);
    static QString Beschreibung(const TSimulation& simulation, const TWannenObjekt* auswahl);

protected:
    void paintEvent(QPaintEvent* ev) override;
    void focusInEvent(QFocusEvent* ev) override;
    void focusOutEvent(QFocusEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;

private:
    TFMain* Hauptfenster;
    const TPainterZeichenflaeche& Flaeche;
};
