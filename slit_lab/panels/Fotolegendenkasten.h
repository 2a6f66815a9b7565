#pragma once
// The photo legend of the laboratory window (GroupBox_Fotolegende, title language text 351
// "Daten zu den Fotos"): three raised panels side by side, Panel1..Panel3, one per photo
// strip, each with the ten lines of that photo's data as the screen panel wrote them when the
// photo was taken (type, energy and wavelength, hits, slits, slit distance, slit width,
// lighting caption and data, zoom caption and value). A strip without a photo shows only
// language text 352 "kein Foto".
//
// The legend lies over the laboratory picture, so it paints its own background (nothing of the
// bench shows through), and it takes the room its texts need at its font: every line is as
// wide and as high as its text, the panels grow to the longest line and to ten line heights,
// never below their design size (112 x 118 design pixels through Faktor). When it grows it
// keeps its bottom-left corner, so it stays above the status bar where the window put it.
//
// The laboratory window creates it, sets its font and calls Anordnen(Faktor) when it lays out;
// the screen panel writes rows through Zeile_setzen (Fotolegende_anzeigen in FormSchirm.h).

#include <QGroupBox>

#include <array>
#include <string>

class QFrame;
class QLabel;

// The ten lines of a photo's legend row.
struct TFotolegendenzeile {
    std::string Typ, Energie, Treffer, Spalten, Spaltabstand, Spaltbreite, Beleuchtung,
        Beleuchtungsdaten, Zoom, Zoomwert;
    bool operator==(const TFotolegendenzeile&) const = default;
    // No photo: only the type line has a text.
    bool Ohne_Foto() const;
};

class TFotolegendenkasten : public QGroupBox {
    Q_OBJECT
public:
    explicit TFotolegendenkasten(QWidget* eltern);

    // Design sizes of one panel and the lines per panel.
    static constexpr int Panelbreite = 112;
    static constexpr int Panelhoehe = 118;
    static constexpr int Zeilenzahl = 10;

    // Panel k - 1 of photo k (1..3), and its line i (0 = type, then in the order of the row).
    QFrame* Panel(int k) const { return panels_[k - 1]; }
    QLabel* Zeile(int k, int i) const { return zeilen_[k - 1][i]; }
    const TFotolegendenzeile& Inhalt(int k) const { return inhalte_[k - 1]; }

    // Writes row k (1..3) and makes room for it.
    void Zeile_setzen(int k, const TFotolegendenzeile& zeile);
    // Title and the rows without a photo in the current language.
    void Sprache_anwenden();
    // Sizes for the layout scale `faktor` (window client width / 1024) and the current font.
    void Anordnen(double faktor);

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    std::array<QFrame*, 3> panels_{};
    std::array<std::array<QLabel*, Zeilenzahl>, 3> zeilen_{};
    std::array<TFotolegendenzeile, 3> inhalte_{};
    double faktor_ = 1.0;
    bool ordnet_ = false;
};
