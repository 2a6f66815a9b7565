#include "ui/Bildexport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString BildDateiWaehlen(QWidget* eltern, const QString& vorschlag) {
    QFileDialog dialog(eltern, QStringLiteral("Bild speichern"));
    dialog.setNameFilter(QStringLiteral("PNG-Bild (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!vorschlag.isEmpty()) dialog.selectFile(vorschlag);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

bool BildSchreiben(const QImage& bild, const QString& pfad, QString& fehler) {
    const QString anzeige = QDir::toNativeSeparators(pfad);
    if (bild.isNull()) {
        fehler = QStringLiteral("Es gibt noch kein Bild, das gespeichert werden könnte.");
        return false;
    }
    // Written to a temporary file beside the target and renamed at the end, so a failed
    // save never leaves half a picture in place of an earlier one.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = QStringLiteral("Das Bild kann nicht unter „%1“ gespeichert werden: An diesem "
                                "Ort darf nicht geschrieben werden oder der Ordner fehlt.")
                     .arg(anzeige);
        return false;
    }
    if (!bild.save(&datei, "PNG") || !datei.commit()) {
        datei.cancelWriting();
        fehler = QStringLiteral("Das Bild konnte nicht vollständig nach „%1“ geschrieben werden "
                                "(ist der Datenträger voll?). Eine vorhandene Datei wurde nicht "
                                "verändert.")
                     .arg(anzeige);
        return false;
    }
    return true;
}

QString BildVorschlag(const QString& dateiname, const QString& zusatz) {
    if (!dateiname.isEmpty()) {
        const QFileInfo info(dateiname);
        return info.dir().filePath(info.completeBaseName() + zusatz + QStringLiteral(".png"));
    }
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (ordner.isEmpty()) ordner = QDir::homePath();
    return QDir(ordner).filePath(QStringLiteral("Ondrivalsen") + zusatz + QStringLiteral(".png"));
}
