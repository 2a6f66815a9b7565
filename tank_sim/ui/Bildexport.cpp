/*
 * Lets the user save a picture as a PNG file and turns a failed save into a translated warning.
 * BildVorschlag builds the name to preset, and BildDateiWaehlen shows the save dialog with it.
 * BildSchreiben checks its causes in the order of TBildFehler, encodes the whole picture in
 * memory, then writes it through QSaveFile. On failure, BildFehlerText composes the message and
 * BildFehlerBoxEinrichten prepares the box that shows it. The functions share no state, so the
 * caller chains them.
 */
#include "ui/Bildexport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

// The one title used by the dialog and the warning box, looked up under the catalogue context
// "Bildexport" like every text here.
QString BildFehlerTitel() {
    return QCoreApplication::translate("Bildexport", "Bild speichern");
}

QString BildDateiWaehlen(QWidget* eltern, const QString& vorschlag) {
    QFileDialog dialog(eltern, BildFehlerTitel());
    dialog.setNameFilter(QCoreApplication::translate("Bildexport", "PNG-Bild (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!vorschlag.isEmpty()) dialog.selectFile(vorschlag);
    // Cancel, or an accepted dialog with no file, gives an empty string, which BildSchreiben
    // reports as KeinName.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<TBildFehler> BildSchreiben(const QImage& bild, const QString& pfad) {
    // The first cause that holds wins: an empty path with a null image reports KeinName, not
    // KeinBild.
    if (pfad.isEmpty()) return TBildFehler::KeinName;
    if (bild.isNull()) return TBildFehler::KeinBild;
    const QFileInfo datei(pfad);
    // absolutePath resolves a relative name against the current directory, so "bild.png" is
    // checked in that directory.
    const QFileInfo ordner(datei.absolutePath());
    if (!ordner.isDir()) return TBildFehler::OrdnerFehlt;
    if (datei.isDir()) return TBildFehler::IstOrdner;
    // The whole picture in memory first, then one unbuffered write whose length is checked:
    // through a buffer a refused rest could go unnoticed and a shortened file be committed.
    QByteArray png;
    {
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        QImageWriter schreiber(&puffer, "png");
        // An encoding failure ends here with nothing on disk; the scope closes buffer and writer
        // before `png` is used.
        if (!schreiber.write(bild)) return TBildFehler::Unvollstaendig;
    }
    QSaveFile ziel(pfad);
    // Only the open is taken as a rights problem; later failures all count as Unvollstaendig.
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return TBildFehler::NichtErlaubt;
    // A short count, e.g. 4096 of 10000 bytes, is caught here because the file is unbuffered.
    if (ziel.write(png) != png.size()) {
        // Not committed: the temporary file goes with `ziel`, the target was never touched.
        ziel.cancelWriting();
        return TBildFehler::Unvollstaendig;
    }
    // The commit replaces the target; if it fails, the target keeps its old content.
    if (!ziel.commit()) return TBildFehler::Unvollstaendig;
    return std::nullopt;
}

// Exactly one reason per cause; only OrdnerFehlt adds a detail, the absolute folder with native
// separators.
QString BildFehlerText(const QString& pfad, TBildFehler grund) {
    QString warum;
    switch (grund) {
    case TBildFehler::KeinName:
        warum = QCoreApplication::translate("Bildexport", "Es wurde kein Dateiname angegeben.");
        break;
    case TBildFehler::KeinBild:
        warum = QCoreApplication::translate("Bildexport", "Es gibt noch kein Bild.");
        break;
    case TBildFehler::OrdnerFehlt:
        warum = QCoreApplication::translate("Bildexport", "Den Ordner „%1“ gibt es nicht.")
                    .arg(QDir::toNativeSeparators(QFileInfo(pfad).absolutePath()));
        break;
    case TBildFehler::IstOrdner:
        warum = QCoreApplication::translate("Bildexport", "Unter diesem Namen steht ein Ordner.");
        break;
    case TBildFehler::NichtErlaubt:
        warum = QCoreApplication::translate(
            "Bildexport", "Dort darf nicht geschrieben werden (keine Schreibrechte oder "
                          "schreibgeschützter Datenträger).");
        break;
    case TBildFehler::Unvollstaendig:
        warum = QCoreApplication::translate(
            "Bildexport", "Die Datei ließ sich nicht vollständig schreiben (ist der "
                          "Datenträger voll?). Eine vorhandene Datei wurde nicht verändert.");
        break;
    }
    // Both places are filled in one arg call, so a "%2" inside the path is not replaced by the
    // reason.
    return QCoreApplication::translate("Bildexport",
                                       "Das Bild konnte nicht als „%1“ gespeichert werden.\n\n%2")
        .arg(QDir::toNativeSeparators(pfad), warum);
}

void BildFehlerBoxEinrichten(QMessageBox& box, const QString& text) {
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(BildFehlerTitel());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
}

QString BildVorschlag(const QString& szenario, const QString& zusatz) {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the pictures location is empty or is not an existing
    // directory.
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) ordner = QDir::homePath();
    // The program's name as its main window's title begins.
    const QString name =
        szenario.isEmpty() ? QStringLiteral("Ondrivalsen") : QFileInfo(szenario).completeBaseName();
    return QDir(ordner).filePath(name + zusatz + QStringLiteral(".png"));
}
