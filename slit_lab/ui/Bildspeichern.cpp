#include "ui/Bildspeichern.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>

#include <csignal>

namespace {

// A size limit on files (ulimit -f) answers an over-long write with the signal SIGXFSZ, which
// ends the program. While the picture is written the write fails instead and is reported.
class TDateigrenzensignal_aus {
public:
    TDateigrenzensignal_aus() {
        struct sigaction ignorieren {};
        ignorieren.sa_handler = SIG_IGN;
        sigemptyset(&ignorieren.sa_mask);
        aktiv_ = ::sigaction(SIGXFSZ, &ignorieren, &vorher_) == 0;
    }
    ~TDateigrenzensignal_aus() {
        if (aktiv_) ::sigaction(SIGXFSZ, &vorher_, nullptr);
    }
    TDateigrenzensignal_aus(const TDateigrenzensignal_aus&) = delete;
    TDateigrenzensignal_aus& operator=(const TDateigrenzensignal_aus&) = delete;

private:
    struct sigaction vorher_ {};
    bool aktiv_ = false;
};

} // namespace

QString Bildfehler_grund(TBildfehler fehler, const QString& ordner) {
    switch (fehler) {
    case TBildfehler::Kein_Name:
        return QStringLiteral("Es wurde kein Dateiname angegeben.");
    case TBildfehler::Kein_Bild:
        return QStringLiteral("Es gibt noch kein Bild.");
    case TBildfehler::Ordner_fehlt:
        return QStringLiteral("Den Ordner „%1“ gibt es nicht.").arg(ordner);
    case TBildfehler::Name_ist_Ordner:
        return QStringLiteral("Unter diesem Namen steht ein Ordner.");
    case TBildfehler::Nicht_erlaubt:
        return QStringLiteral("Dort darf nicht geschrieben werden (keine Schreibrechte oder "
                              "schreibgeschützter Datenträger).");
    case TBildfehler::Unvollstaendig:
        break;
    }
    return QStringLiteral("Die Datei ließ sich nicht vollständig schreiben (ist der Datenträger "
                          "voll?). Eine vorhandene Datei wurde nicht verändert.");
}

QString Bildfehler_meldung(const QString& datei, TBildfehler fehler) {
    const QString ordner = QDir::toNativeSeparators(QFileInfo(datei).absolutePath());
    return QStringLiteral("Das Bild konnte nicht als „%1“ gespeichert werden.\n\n")
               .arg(QDir::toNativeSeparators(datei)) +
           Bildfehler_grund(fehler, ordner);
}

std::optional<TBildfehler> Bild_schreiben(const QImage& bild, const QString& datei) {
    if (datei.isEmpty()) return TBildfehler::Kein_Name;
    if (bild.isNull()) return TBildfehler::Kein_Bild;
    const QFileInfo info(datei);
    if (!QFileInfo(info.absolutePath()).isDir()) return TBildfehler::Ordner_fehlt;
    if (info.isDir()) return TBildfehler::Name_ist_Ordner;

    // The whole picture in memory first: the file then gets one write whose length is checked.
    QByteArray png;
    {
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        QImageWriter schreiber(&puffer, "png");
        if (!schreiber.write(bild)) return TBildfehler::Unvollstaendig;
    }
    const TDateigrenzensignal_aus signal;
    QSaveFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return TBildfehler::Nicht_erlaubt;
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
