#pragma once
// PCEigenschaften, the column of property pages beside the design view: one page per kind of
// tank object and the simulation page, of which only the one for the selection is seen. The
// user cannot switch pages; the design window brings the page for the selection to front (its
// Art, or SIMULATIONSSEITE without selection) and applies the page shown when that page asks
// for it (UebernehmenGewuenscht).

#include <QStackedWidget>

class TEigenschaftsseite;
class TSimu3dAnbindung;
class TSimulation;
class TWannenObjekt;

class TEigenschaftsseiten : public QStackedWidget {
    Q_OBJECT
public:
    // Index of the simulation page; the object pages sit at their object's Art.
    static constexpr int SIMULATIONSSEITE = 4;
    static constexpr int ANZAHL = 7;

    explicit TEigenschaftsseiten(QWidget* parent = nullptr);

    // Brings page `seite` to front and fills it from `objekt` or the simulation.
    void Zeigen(int seite, TWannenObjekt* objekt, const TSimulation& simulation);
    // Reads page `seite` into `objekt` or the simulation (see TEigenschaftsseite::Anwenden);
    // returns why the page refused its entries, empty when they were taken.
    QString Anwenden(int seite, TWannenObjekt* objekt, TSimulation& simulation,
                     TSimu3dAnbindung& simu3d);

signals:
    void UebernehmenGewuenscht();

private:
    TEigenschaftsseite* Seite(int seite) const;

    TEigenschaftsseite* Seiten[ANZAHL] = {};
};
