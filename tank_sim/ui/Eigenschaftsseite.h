#pragma once
// One page of the design window's property column (PCEigenschaften): what the user sees is a
// bold heading with the page's caption, rows of label and entry, check boxes and radio
// buttons, and an "Übernehmen" button at the bottom. A page shows the values of one tank
// object (or of the simulation) and writes the entries back into it.
//
// A page never decides when: the design window fills it after every selection change and
// applies it when the page asks (UebernehmenGewuenscht: its "Übernehmen" button, one of its
// check boxes or radio buttons, Enter in one of its fields) and no placement or drag is under
// way. Entries are read by the TZahleneingabe rules, so an entry that cannot be used keeps the
// field's present value.

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>

class QAbstractButton;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QRadioButton;
class TSimu3dAnbindung;
class TSimulation;
class TWannenObjekt;

class TEigenschaftsseite : public QWidget {
    Q_OBJECT
public:
    // Fills the controls from `objekt` (the selection; nullptr for the simulation page).
    virtual void Fuellen(TWannenObjekt* objekt, const TSimulation& simulation) = 0;
    // Reads the controls into `objekt` (or the simulation) and runs what has to follow: the
    // object's Aktualisieren(), for the lattice the halt and restart of the 3D simulation.
    // The caller redraws the view and fills the page again afterwards. A page that cannot
    // take its entries over leaves everything as it was and returns why (in the user's
    // language, for a "Bemerkung:" box); empty when the entries were taken.
    virtual QString Anwenden(TWannenObjekt* objekt, TSimulation& simulation,
                             TSimu3dAnbindung& simu3d) = 0;

signals:
    void UebernehmenGewuenscht();

protected:
    // `name` is the object name of the form design (TSPunktErreger, ...), `titel` the caption.
    TEigenschaftsseite(const char* name, const QString& titel);

    // A row: label and entry.
    QLineEdit* Feld(const char* name, const QString& text);
    // A row that spans both columns.
    void Zeile(QWidget* w);
    QCheckBox* Box(const char* name, const QString& text);
    // The group "Richtung" with "Horizontal" and "Vertikal".
    std::pair<QRadioButton*, QRadioButton*> Richtung(const char* nameH, const char* nameV);
    // Adds the "Übernehmen" button below the rows. It, the check boxes and radio buttons in
    // `schalter` and Enter in the fields in `felder` ask for the page to be applied.
    void Anschliessen(const char* knopfname, std::initializer_list<QAbstractButton*> schalter,
                      std::initializer_list<QLineEdit*> felder);

    // Integers as decimal text, reals with two decimals.
    static QString GanzText(int wert);
    static QString ReellText(double wert);
    static int GanzLesen(const QLineEdit* feld, int alt, int min, int max);
    static float ReellLesen(const QLineEdit* feld, float alt, double min, double max);

private:
    QGridLayout* Raster = nullptr;
    int Zeilen = 0;
};

// A page for one kind of tank object. The design window picks the page by the selection's
// Art; an object of another kind is left alone rather than misread.
template <class TObjekt> class TObjektseite : public TEigenschaftsseite {
public:
    void Fuellen(TWannenObjekt* objekt, const TSimulation&) final {
        if (auto* o = dynamic_cast<TObjekt*>(objekt)) FuellenAus(*o);
    }
    QString Anwenden(TWannenObjekt* objekt, TSimulation& simulation,
                     TSimu3dAnbindung& simu3d) final {
        if (auto* o = dynamic_cast<TObjekt*>(objekt)) Lesen(*o, simulation, simu3d);
        return {};
    }

protected:
    using TEigenschaftsseite::TEigenschaftsseite;
    virtual void FuellenAus(TObjekt& objekt) = 0;
    // Position ranges follow the tank's present xmax and ymax.
    virtual void Lesen(TObjekt& objekt, const TSimulation& simulation,
                       TSimu3dAnbindung& simu3d) = 0;
};
