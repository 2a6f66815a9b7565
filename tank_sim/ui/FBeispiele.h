#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

// "Beispiele": the gallery of shipped example scenarios. Each entry shows a thumbnail of the
// scenario (the design view's own drawing, scaled down) with its title; the line below the
// list says what to observe in the entry picked. "Öffnen" (or a double click) closes the
// gallery with the chosen file; the design window then opens it as it opens any scenario.
//
// Titles and notes come from the example catalogue of the file layer, the scenarios from the
// .oxq files in the examples folder beside the program; an entry whose file is missing is
// left out.
class TFBeispiele : public QDialog {
    Q_OBJECT
public:
    // `ordner`: the examples folder (empty: Beispielordner()).
    explicit TFBeispiele(const QString& ordner = QString(), QWidget* parent = nullptr);

    // Full path of the chosen example after the gallery was accepted, else empty.
    QString gewaehlteDatei() const;
    // Entries shown.
    int anzahl() const;
    QListWidget* liste() const { return LBBeispiele; }
    QLabel* notiz() const { return LNotiz; }

    // The folder with the shipped examples: <program dir>/share/tank_sim/examples in the
    // build tree, <program dir>/../share/tank_sim/examples when installed; empty if neither
    // exists.
    static QString Beispielordner();
    // The scenario in file `pfad` drawn as the design view draws it, scaled to a square of
    // `groesse` pixels; a null picture if the file cannot be read.
    static QImage Vorschaubild(const QString& pfad, int groesse);

private:
    void AuswahlGeaendert();

    QString Ordner;
    QListWidget* LBBeispiele = nullptr;
    QLabel* LNotiz = nullptr;
    QPushButton* BOeffnen = nullptr;
};
