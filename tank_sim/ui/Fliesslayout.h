#pragma once
// A row of controls that wraps onto further lines when the window is too narrow for it, like
// words in a paragraph: the design window's tool row (file buttons, "Information, Hilfe",
// "Simulation (3D)", ..., "Exakte Berechnung") uses it so that on an 800-pixel screen nothing
// is cut off or pushed out of the window.
//
// Items keep their size hint and sit left to right with `abstand` between them; an item that
// no longer fits opens the next line. A spacing added with Abstand() separates groups and is
// dropped at the start of a line. Items of one line are centred vertically on the line.

#include <QLayout>
#include <QList>

class TFliesslayout : public QLayout {
public:
    explicit TFliesslayout(QWidget* parent = nullptr, int abstand = 6);
    ~TFliesslayout() override;

    // A gap of `breite` pixels between two groups of the row.
    void Abstand(int breite);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` (placing them when `setzen`); returns the height used.
    int Anordnen(const QRect& rect, bool setzen) const;

    QList<QLayoutItem*> Elemente;
    int Zwischenraum;
};
