// Writing a picture as PNG: the file holds the picture pixel for pixel, or one German message
// says why not, and a failure leaves neither half a picture nor a temporary file.

#include "drawing/Bilddatei.h"
#include "gemeinsam/testhilfen/Dateigrenze.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace laser;

namespace {

QImage Probebild() {
    QImage b(31, 17, QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixel(x, y, qRgb(8 * x, 15 * y, (x * y) % 256));
    return b;
}

// The files in `ordner`, hidden ones included (a left-over temporary file would show here).
QStringList Dateien(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST(Bilddatei, PngGleichDemBildAuchOhnePngEndung) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QImage bild = Probebild();
    for (const QString& name : {QStringLiteral("schirm.png"), QStringLiteral("schirm.bild")}) {
        const QString pfad = ordner.filePath(name);
        QString meldung;
        ASSERT_TRUE(BildSpeichern(bild, pfad, &meldung)) << meldung.toStdString();
        EXPECT_TRUE(meldung.isEmpty());
        QImageReader leser(pfad);
        EXPECT_EQ(leser.format(), QByteArray("png"));
        const QImage gelesen = leser.read().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(gelesen, bild);
    }
    // Overwriting an existing file, and nothing else left in the folder.
    ASSERT_TRUE(BildSpeichern(bild.mirrored(), ordner.filePath("schirm.png")));
    EXPECT_EQ(QImage(ordner.filePath("schirm.png")).convertToFormat(QImage::Format_RGB32),
              bild.mirrored());
    EXPECT_EQ(Dateien(ordner.path()), QStringList({"schirm.bild", "schirm.png"}));
}

// Under a file-size limit the program saves a picture with a message, it is not ended by the
// signal (checked in a child process, which the signal would end).
TEST(Bilddatei, DateigrenzeEndetNichtDasProgramm) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("gross.png");
    QImage bild(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb((x * 7) & 255, (y * 13) & 255, (x * y) & 255));
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        laser::DateigrenzeAlsFehler();
        rlimit grenze{};
        getrlimit(RLIMIT_FSIZE, &grenze);
        grenze.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &grenze);
        QString meldung;
        const bool ok = laser::BildSpeichern(bild, pfad, &meldung);
        _exit(!ok && meldung.contains(QStringLiteral("nicht vollständig")) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(Bilddatei, JederGrundSeinDeutscherSatz) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile notiz(ordner.filePath("notiz.txt"));
    ASSERT_TRUE(notiz.open(QIODevice::WriteOnly));
    notiz.close();
    QFile alt(ordner.filePath("alt.png"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("das alte Bild");
    alt.close();
    const QString erste = QStringLiteral("Das Bild konnte nicht als „%1“ gespeichert werden.\n\n");
    const struct {
        QString pfad;
        QImage bild;
        TSpeicherfehler grund;
        QString text; // after the first line and the empty line
        bool volleDisk = false;
    } faelle[] = {
        {QString(), Probebild(), TSpeicherfehler::KeinName, "Es wurde kein Dateiname angegeben."},
        {ordner.filePath("leer.png"), QImage(), TSpeicherfehler::KeinBild,
         "Es gibt noch kein Bild."},
        {ordner.filePath("fehlt/schirm.png"), Probebild(), TSpeicherfehler::OrdnerFehlt,
         "Den Ordner „" + QDir::toNativeSeparators(ordner.filePath("fehlt")) + "“ gibt es nicht."},
        {ordner.filePath("notiz.txt/schirm.png"), Probebild(), TSpeicherfehler::OrdnerFehlt,
         "Den Ordner „" + QDir::toNativeSeparators(ordner.filePath("notiz.txt")) +
             "“ gibt es nicht."},
        {ordner.path(), Probebild(), TSpeicherfehler::IstOrdner,
         "Unter diesem Namen steht ein Ordner."},
        // /proc takes no new files, not even from root (a read-only folder would not stop root);
        // nor does a file there get replaced.
        {QStringLiteral("/proc/laser_slit_schirm.png"), Probebild(), TSpeicherfehler::NichtErlaubt,
         "Dort darf nicht geschrieben werden (keine Schreibrechte oder schreibgeschützter "
         "Datenträger)."},
        {QStringLiteral("/proc/version"), Probebild(), TSpeicherfehler::NichtErlaubt,
         "Dort darf nicht geschrieben werden (keine Schreibrechte oder schreibgeschützter "
         "Datenträger)."},
        // A file that may not grow beyond 100 bytes fails like a full disk.
        {ordner.filePath("alt.png"), Probebild(), TSpeicherfehler::Unvollstaendig,
         "Die Datei ließ sich nicht vollständig schreiben (ist der Datenträger voll?). Eine "
         "vorhandene Datei wurde nicht verändert.",
         true},
        {ordner.filePath("neu.png"), Probebild(), TSpeicherfehler::Unvollstaendig,
         "Die Datei ließ sich nicht vollständig schreiben (ist der Datenträger voll?). Eine "
         "vorhandene Datei wurde nicht verändert.",
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        std::optional<TSpeicherfehler> grund;
        QString meldung;
        bool geschrieben = false;
        {
            std::optional<TDateigrenze> grenze;
            if (f.volleDisk) grenze.emplace(100, SIG_IGN);
            grund = SchreibePng(f.bild, f.pfad);
            geschrieben = BildSpeichern(f.bild, f.pfad, &meldung);
        }
        EXPECT_EQ(grund, f.grund);
        EXPECT_FALSE(geschrieben);
        const QString erwartet = erste.arg(QDir::toNativeSeparators(f.pfad)) + f.text;
        EXPECT_EQ(meldung.toStdString(), erwartet.toStdString());
        EXPECT_EQ(Speichermeldung(f.pfad, f.grund), erwartet);
        for (const char* englisch : {"Read-only", "Permission", "denied", "No such", "No space",
                                     "too large", "Error", "error"})
            EXPECT_FALSE(meldung.contains(QLatin1String(englisch))) << englisch;
    }
    // Nothing half written, no temporary file, the old file as it was.
    EXPECT_EQ(Dateien(ordner.path()), QStringList({"alt.png", "notiz.txt"}));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("das alte Bild"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/laser_slit_schirm.png")));
}

} // namespace
