/*
 * Saves a picture as a PNG file and reports why saving failed as a TBildfehler value, which
 * Bildfehler_meldung turns into a message from language texts 412 to 419. Bild_schreiben checks
 * the name, the picture and the folder before encoding anything. Bildvorschlag builds a default
 * path in the pictures folder, named after the experiment file.
 */
#include "ui/Bildspeichern.h"

#include "model/Groessensignal.h"
#include "model/Sprache.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

// The texts are language texts 412 to 419 (German: "Das Bild konnte nicht als „%1“
// gespeichert werden.", then the reasons in the order of TBildfehler; 418 and 419 together
// make the last).
QString Bildfehler_grund(TBildfehler fehler, const QString& ordner) {
    // Unvollstaendig leaves the switch and gets the joined texts 418 and 419; so does any value
    // the switch does not list.
    auto text = [](int n) { return QString::fromStdString(Sprachtext(n)); };
    switch (fehler) {
    case TBildfehler::Kein_Name:
        return text(413);
    case TBildfehler::Kein_Bild:
        return text(414);
    case TBildfehler::Ordner_fehlt:
        return text(415).arg(ordner);
    case TBildfehler::Name_ist_Ordner:
        return text(416);
    case TBildfehler::Nicht_erlaubt:
        return text(417);
    case TBildfehler::Unvollstaendig:
        break;
    }
    return text(418) + text(419);
}

QString Bildfehler_meldung(const QString& datei, TBildfehler fehler) {
    const QString ordner = QDir::toNativeSeparators(QFileInfo(datei).absolutePath());
    return QString::fromStdString(Sprachtext(412)).arg(QDir::toNativeSeparators(datei)) +
           QStringLiteral("\n\n") + Bildfehler_grund(fehler, ordner);
}

std::optional<TBildfehler> Bild_schreiben(const QImage& bild, const QString& datei) {
    if (datei.isEmpty()) return TBildfehler::Kein_Name;
    if (bild.isNull()) return TBildfehler::Kein_Bild;
    const QFileInfo info(datei);
    // The parent folder is checked before the name itself, so a missing folder is reported as
    // Ordner_fehlt even when the name would also be a folder.
    if (!QFileInfo(info.absolutePath()).isDir()) return TBildfehler::Ordner_fehlt;
    if (info.isDir()) return TBildfehler::Name_ist_Ordner;

    // The whole picture in memory first: the file then gets one write whose length is checked.
    QByteArray png;
    {
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        QImageWriter schreiber(&puffer, "png");
        // If encoding fails, it fails here, before the target file is touched.
        if (!schreiber.write(bild)) return TBildfehler::Unvollstaendig;
    }
    const TOhneGroessensignal signal;
    // QSaveFile writes to a temporary file and replaces the target only on commit. After
    // cancelWriting or a failed commit, an existing file stays unchanged.
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return TBildfehler::Nicht_erlaubt;
    // A short write counts as incomplete because the whole PNG goes out in one unbuffered write.
    if (ziel.write(png) != png.size()) {
        ziel.cancelWriting();
        return TBildfehler::Unvollstaendig;
    }
    if (!ziel.commit()) return TBildfehler::Unvollstaendig;
    return std::nullopt;
}

QString Bildvorschlag(const std::string& versuchsdatei, const QString& programmname) {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) ordner = QDir::homePath();
    // "*.zmk" stands for an experiment that has no file yet.
    const QString name = versuchsdatei.empty() || versuchsdatei == "*.zmk"
                             ? programmname
                             : QFileInfo(QString::fromStdString(versuchsdatei)).completeBaseName();
    return QDir(ordner).filePath((name.isEmpty() ? programmname : name) + QStringLiteral(".png"));
}
