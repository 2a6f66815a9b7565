/*
 * Base of the property pages: it builds a heading above a two-column grid and adds controls row by
 * row. Zeilen is the next free row. Feld, Zeile, Box, Richtung and Anschliessen each take that row
 * and advance it, so the order of calls is the order on screen, and Anschliessen, which adds the
 * button, belongs after the rows. The read and format helpers pass the work on to TZahleneingabe.
 */
#include "ui/Eigenschaftsseite.h"

#include "ui/Knopfbreite.h"
#include "ui/Zahleneingabe.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Controls are created without a parent; adding them to the layout installed on this page
// reparents them to it.
TEigenschaftsseite::TEigenschaftsseite(const char* name, const QString& titel) {
    setObjectName(QString::fromLatin1(name));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    auto* kopf = new QLabel(titel);
    QFont f = kopf->font();
    f.setBold(true);
    // The heading is 15 % larger than the label font: 9 pt becomes 10.35 pt.
    f.setPointSizeF(f.pointSizeF() * 1.15);
    kopf->setFont(f);
    v->addWidget(kopf);
    Raster = new QGridLayout;
    // Column 1 takes spare width, so the labels in column 0 keep their natural size.
    Raster->setColumnStretch(1, 1);
    Raster->setVerticalSpacing(5);
    v->addLayout(Raster);
    // The stretch below the grid keeps the rows at the top when the page is taller than its
    // content.
    v->addStretch(1);
}

QLineEdit* TEigenschaftsseite::Feld(const char* name, const QString& text) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(90);
    auto* beschriftung = new QLabel(text);
    // The label names the field for a screen reader too.
    beschriftung->setBuddy(e);
    Raster->addWidget(beschriftung, Zeilen, 0);
    Raster->addWidget(e, Zeilen, 1);
    ++Zeilen;
    return e;
}

void TEigenschaftsseite::Zeile(QWidget* w) {
    // Spans both columns, so check boxes and groups start at the left edge under the labels.
    Raster->addWidget(w, Zeilen, 0, 1, 2);
    ++Zeilen;
}

QCheckBox* TEigenschaftsseite::Box(const char* name, const QString& text) {
    auto* c = new QCheckBox(text);
    c->setObjectName(QString::fromLatin1(name));
    Zeile(c);
    return c;
}

// The two buttons sit in one group box, which makes them mutually exclusive.
std::pair<QRadioButton*, QRadioButton*> TEigenschaftsseite::Richtung(const char* nameH,
                                                                     const char* nameV) {
    auto* gruppe = new QGroupBox(tr("Richtung"));
    auto* h = new QRadioButton(tr("Horizontal"));
    h->setObjectName(QString::fromLatin1(nameH));
    auto* v = new QRadioButton(tr("Vertikal"));
    v->setObjectName(QString::fromLatin1(nameV));
    auto* l = new QHBoxLayout(gruppe);
    l->addWidget(h);
    l->addWidget(v);
    Zeile(gruppe);
    return {h, v};
}

void TEigenschaftsseite::Anschliessen(const char* knopfname,
                                      std::initializer_list<QAbstractButton*> schalter,
                                      std::initializer_list<QLineEdit*> felder) {
    auto* knopf = new QPushButton(tr("Übernehmen"));
    knopf->setObjectName(QString::fromLatin1(knopfname));
    // Not an auto-default button, so Enter is not taken by the button; Enter in the fields is
    // connected separately below.
    knopf->setAutoDefault(false);
    KnopfbreiteSichern(knopf);
    Raster->addWidget(knopf, Zeilen, 0, 1, 2, Qt::AlignLeft);
    ++Zeilen;
    // All three sources emit the same signal; the page never applies itself.
    connect(knopf, &QPushButton::clicked, this, &TEigenschaftsseite::UebernehmenGewuenscht);
    for (QAbstractButton* b : schalter)
        connect(b, &QAbstractButton::clicked, this, &TEigenschaftsseite::UebernehmenGewuenscht);
    for (QLineEdit* e : felder)
        connect(e, &QLineEdit::returnPressed, this, &TEigenschaftsseite::UebernehmenGewuenscht);
}

QString TEigenschaftsseite::GanzText(int wert) {
    return QString::number(wert);
}

QString TEigenschaftsseite::ReellText(double wert) {
    return TZahleneingabe::ReellText(wert);
}

// `alt` is what comes back when the text cannot be used, so callers pass the value the field was
// filled from.
int TEigenschaftsseite::GanzLesen(const QLineEdit* feld, int alt, int min, int max) {
    return TZahleneingabe::Ganzzahl(feld->text(), alt, min, max);
}

float TEigenschaftsseite::ReellLesen(const QLineEdit* feld, float alt, double min, double max) {
    // Checked against double limits, then narrowed to float for the object's fields.
    return static_cast<float>(TZahleneingabe::Reell(feld->text(), alt, min, max));
}

#include "moc_Eigenschaftsseite.cpp"
