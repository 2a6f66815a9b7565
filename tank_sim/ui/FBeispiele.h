#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <QTimer>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Beispiele": the gallery of shipped example scenarios. Each entry shows a picture of the
// example as it opens (the developed water surface seen from above, in the colours of its 3D
// display) with its title; the line below the list says what it shows. A teacher narrows the
// list by category ("Kategorie:") or by typing part of a title ("Suchen:"). "Öffnen" (or a
// double click) closes the gallery with the chosen file; the design window then opens it as
// it opens any scenario and shows it running in the 3D window.
//
// Titles, categories and statements come from the example catalogue of the file layer, the
// scenarios from the .oxq files in the examples folder beside the program; an entry whose file
// is missing is left out. The pictures are computed one per turn of the event loop after the
// gallery has opened (each needs the example's run-up), so the gallery appears at once.
class TFBeispiele : public QDialog {
    Q_OBJECT
public:
    // `ordner`: the examples folder (empty: Beispielordner()).
    explicit TFBeispiele(const QString& ordner = QString(), QWidget* parent = nullptr);

    // Full path of the chosen example after the gallery was accepted, else empty.
    QString gewaehlteDatei() const;
    // Entries in the gallery (shown or filtered out).
    int anzahl() const;
    // Entries the filter leaves visible.
    int sichtbar() const;
    QListWidget* liste() const { return LBBeispiele; }
    QLabel* notiz() const { return LNotiz; }
    QComboBox* kategorie() const { return CBKategorie; }
    QLineEdit* suche() const { return ESuche; }
    // Computes the pictures still missing at once (tests, and before a picture is saved).
    void VorschauenBerechnen();
    bool vorschauenFertig() const { return NaechsteVorschau >= anzahl(); }

    // The folder with the shipped examples: <program dir>/share/tank_sim/examples in the
    // build tree, <program dir>/../share/tank_sim/examples when installed; empty if neither
    // exists.
    static QString Beispielordner();
    // The scenario in file `pfad` as it opens: read, brought through the run-up of its
    // catalogue entry, and its water surface drawn from above in the colour mode its file
    // gives the 3D window (barriers grey), scaled to a square of `groesse` pixels; a null
    // picture if the file cannot be read.
    static QImage Vorschaubild(const QString& pfad, int groesse);

private:
    void AuswahlGeaendert();
    void FilterAnwenden();
    void NaechsteVorschauBerechnen();

    QString Ordner;
    QComboBox* CBKategorie = nullptr;
    QLineEdit* ESuche = nullptr;
    QListWidget* LBBeispiele = nullptr;
    QLabel* LNotiz = nullptr;
    QPushButton* BOeffnen = nullptr;
    QTimer Vorschauuhr;
    int NaechsteVorschau = 0;
};
