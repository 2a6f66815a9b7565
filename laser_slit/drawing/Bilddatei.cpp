#include "drawing/Bilddatei.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace laser {

bool BildSpeichern(const QImage& bild, const QString& pfad, QString* meldung) {
    auto fehler = [&](const QString& grund) {
        if (meldung)
            *meldung = QStringLiteral("Das Bild konnte nicht als „%1“ gespeichert werden: %2")
                           .arg(QDir::toNativeSeparators(pfad), grund);
        return false;
    };
    if (pfad.isEmpty()) return fehler(QStringLiteral("Es wurde kein Dateiname angegeben."));
    if (bild.isNull()) return fehler(QStringLiteral("Es gibt kein Bild."));
    const QFileInfo datei(pfad);
    const QFileInfo ordner(datei.absolutePath());
    if (!ordner.exists() || !ordner.isDir())
        return fehler(QStringLiteral("Den Ordner „%1“ gibt es nicht.")
                          .arg(QDir::toNativeSeparators(ordner.absoluteFilePath())));
    if (datei.isDir()) return fehler(QStringLiteral("Unter diesem Namen steht ein Ordner."));
    QImageWriter schreiber(pfad, "png");
    if (!schreiber.write(bild)) {
        if (!ordner.isWritable() || (datei.exists() && !datei.isWritable()))
            return fehler(QStringLiteral("Es fehlt die Berechtigung, dort zu schreiben."));
        return fehler(QStringLiteral("Die Datei ließ sich nicht schreiben (%1).")
                          .arg(schreiber.errorString()));
    }
    return true;
}

} // namespace laser
