/*
 * Saves a QImage as a PNG file and reduces each failure to one TSpeicherfehler. SchreibePng checks
 * name, image, folder and target in that order, encodes the whole PNG in memory and writes it
 * through a QSaveFile. BildSpeichern joins that with Speichermeldung. DateigrenzeAlsFehler changes
 * the process-wide handling of SIGXFSZ to ignored.
 */
#include "drawing/Bilddatei.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <csignal>

namespace laser {

void DateigrenzeAlsFehler() {
    // Zero-initialised, so sa_flags is 0, and the mask is emptied, so no other signal is blocked
    // while the handler is set.
    struct sigaction ignorieren {};
    ignorieren.sa_handler = SIG_IGN;
    sigemptyset(&ignorieren.sa_mask);
    sigaction(SIGXFSZ, &ignorieren, nullptr);
}

QString Speichermeldung(const QString& pfad, TSpeicherfehler grund) {
    QString text;
    switch (grund) {
    case TSpeicherfehler::KeinName:
        text = QCoreApplication::translate("Bilddatei", "Es wurde kein Dateiname angegeben.");
        break;
    case TSpeicherfehler::KeinBild:
        text = QCoreApplication::translate("Bilddatei", "Es gibt noch kein Bild.");
        break;
    case TSpeicherfehler::OrdnerFehlt:
        text = QCoreApplication::translate("Bilddatei", "Den Ordner „%1“ gibt es nicht.")
                   .arg(QDir::toNativeSeparators(QFileInfo(pfad).absolutePath()));
        break;
    case TSpeicherfehler::IstOrdner:
        text = QCoreApplication::translate("Bilddatei", "Unter diesem Namen steht ein Ordner.");
        break;
    case TSpeicherfehler::NichtErlaubt:
        text = QCoreApplication::translate(
            "Bilddatei", "Dort darf nicht geschrieben werden (keine Schreibrechte oder "
                         "schreibgeschützter Datenträger).");
        break;
    case TSpeicherfehler::Unvollstaendig:
        text = QCoreApplication::translate(
            "Bilddatei", "Die Datei ließ sich nicht vollständig schreiben (ist der "
                         "Datenträger voll?). Eine vorhandene Datei wurde nicht verändert.");
        break;
    }
    return QCoreApplication::translate("Bilddatei",
                                       "Das Bild konnte nicht als „%1“ gespeichert werden.\n\n%2")
        .arg(QDir::toNativeSeparators(pfad), text);
}

std::optional<TSpeicherfehler> SchreibePng(const QImage& bild, const QString& pfad) {
    if (pfad.isEmpty()) return TSpeicherfehler::KeinName;
    if (bild.isNull()) return TSpeicherfehler::KeinBild;
    const QFileInfo datei(pfad);
    const QFileInfo ordner(datei.absolutePath());
    // A plain file standing where the folder should be also counts as a missing folder.
    if (!ordner.exists() || !ordner.isDir()) return TSpeicherfehler::OrdnerFehlt;
    if (datei.isDir()) return TSpeicherfehler::IstOrdner;
    // The whole PNG first in memory, then one unbuffered write whose length is checked: a
    // buffered QSaveFile was seen to commit a file cut short when the disk refused the rest.
    QByteArray png;
    {
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        QImageWriter schreiber(&puffer, "png");
        // If encoding into the buffer fails, this is reported as Unvollstaendig as well.
        if (!schreiber.write(bild)) return TSpeicherfehler::Unvollstaendig;
    }
    QSaveFile ziel(pfad);
    // Unbuffered, so write() hands the data straight to the file and its return value tells how
    // much the device took.
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return TSpeicherfehler::NichtErlaubt;
    if (ziel.write(png) != png.size()) {
        // The temporary file goes; the target was never touched.
        ziel.cancelWriting();
        ziel.commit();
        return TSpeicherfehler::Unvollstaendig;
    }
    // commit() renames the temporary file onto the target; if the rename fails, that is
    // Unvollstaendig too.
    if (!ziel.commit()) return TSpeicherfehler::Unvollstaendig;
    return std::nullopt;
}

bool BildSpeichern(const QImage& bild, const QString& pfad, QString* meldung) {
    const std::optional<TSpeicherfehler> fehler = SchreibePng(bild, pfad);
    if (!fehler) return true;
    // meldung may be null; then only the false result tells of the failure.
    if (meldung) *meldung = Speichermeldung(pfad, *fehler);
    return false;
}

} // namespace laser
