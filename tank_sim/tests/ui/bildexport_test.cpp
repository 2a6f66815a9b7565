// "Bild speichern ...": every reason a picture cannot be written gives its one German sentence
// in a warning titled "Bild speichern", nothing half-written stays behind, and the name offered
// lies in the pictures folder, named after the scenario.
#include "ui/Bildexport.h"
#include "ui/Programmstart.h"
#include "gemeinsam/testhilfen/Dateigrenze.h"

#include "Testanwendung.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QImage Probebild() {
    QImage bild(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) & 255));
    return bild;
}

TEST(Bildexport, JederGrundSeinDeutscherSatz) {
    AppSicherstellen();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile notiz(ordner.filePath(QStringLiteral("notiz.txt")));
    ASSERT_TRUE(notiz.open(QIODevice::WriteOnly));
    notiz.close();
    const QByteArray altesBild = "das alte Bild";
    QFile alt(ordner.filePath(QStringLiteral("alt.png")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write(altesBild);
    alt.close();
    const auto nativ = [](const QString& p) { return QDir::toNativeSeparators(p); };
    const QString unvollstaendig =
        QStringLiteral("Die Datei ließ sich nicht vollständig schreiben (ist der Datenträger "
                       "voll?). Eine vorhandene Datei wurde nicht verändert.");
    const QString verboten = QStringLiteral("Dort darf nicht geschrieben werden (keine "
                                            "Schreibrechte oder schreibgeschützter Datenträger).");
    const struct {
        QString pfad;
        QImage bild;
        TBildFehler grund;
        QString satz; // after the first line and an empty line
        bool vollePlatte = false;
    } faelle[] = {
        {QString(), Probebild(), TBildFehler::KeinName,
         QStringLiteral("Es wurde kein Dateiname angegeben.")},
        // No name and no picture: the name is checked first.
        {QString(), QImage(), TBildFehler::KeinName,
         QStringLiteral("Es wurde kein Dateiname angegeben.")},
        {ordner.filePath(QStringLiteral("leer.png")), QImage(), TBildFehler::KeinBild,
         QStringLiteral("Es gibt noch kein Bild.")},
        {ordner.filePath(QStringLiteral("fehlt/bild.png")), Probebild(), TBildFehler::OrdnerFehlt,
         "Den Ordner „" + nativ(ordner.filePath(QStringLiteral("fehlt"))) + "“ gibt es nicht."},
        // A file where the folder should be.
        {ordner.filePath(QStringLiteral("notiz.txt/bild.png")), Probebild(),
         TBildFehler::OrdnerFehlt,
         "Den Ordner „" + nativ(ordner.filePath(QStringLiteral("notiz.txt"))) + "“ gibt es nicht."},
        {ordner.path(), Probebild(), TBildFehler::IstOrdner,
         QStringLiteral("Unter diesem Namen steht ein Ordner.")},
        // /proc takes no new file and replaces none, not even for root (whom a folder without
        // write permission would not stop).
        {QStringLiteral("/proc/tank_sim_bild.png"), Probebild(), TBildFehler::NichtErlaubt,
         verboten},
        {QStringLiteral("/proc/version"), Probebild(), TBildFehler::NichtErlaubt, verboten},
        // Files that may not grow beyond 100 bytes fail as on a full disk.
        {ordner.filePath(QStringLiteral("alt.png")), Probebild(), TBildFehler::Unvollstaendig,
         unvollstaendig, true},
        {ordner.filePath(QStringLiteral("neu.png")), Probebild(), TBildFehler::Unvollstaendig,
         unvollstaendig, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        std::optional<TBildFehler> grund;
        {
            std::optional<TDateigrenze> grenze;
            if (f.vollePlatte) grenze.emplace(100, SIG_IGN);
            grund = BildSchreiben(f.bild, f.pfad);
        }
        ASSERT_TRUE(grund.has_value());
        EXPECT_EQ(*grund, f.grund);
        const QString text = BildFehlerText(f.pfad, *grund);
        EXPECT_EQ(text, "Das Bild konnte nicht als „" + nativ(f.pfad) +
                            "“ gespeichert werden.\n\n" + f.satz);
        for (const char* englisch :
             {"Read-only", "Permission", "denied", "No such", "No space", "too large", "rror"})
            EXPECT_FALSE(text.contains(QLatin1String(englisch))) << englisch;

        QMessageBox box;
        BildFehlerBoxEinrichten(box, text);
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Bild speichern"));
        EXPECT_EQ(box.text(), text);
        ASSERT_EQ(box.buttons().size(), 1);
        EXPECT_EQ(box.standardButton(box.buttons().constFirst()), QMessageBox::Ok);
    }
    // Nothing half-written: the old file as it was, no new file, no temporary file.
    QFile wieder(ordner.filePath(QStringLiteral("alt.png")));
    ASSERT_TRUE(wieder.open(QIODevice::ReadOnly));
    EXPECT_EQ(wieder.readAll(), altesBild);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("alt.png"), QStringLiteral("notiz.txt")}));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/tank_sim_bild.png")));

    // And a picture that can be written is written whole.
    const QString gut = ordner.filePath(QStringLiteral("gut.png"));
    EXPECT_EQ(BildSchreiben(Probebild(), gut), std::nullopt);
    EXPECT_EQ(QImage(gut).convertToFormat(QImage::Format_RGB32), Probebild());
}

TEST(Bildexport, VorschlagImBilderordnerNachDemSzenario) {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) ordner = QDir::homePath();
    const struct {
        const char *szenario, *zusatz, *name;
    } faelle[] = {
        {"/home/lehrer/Versuche/Doppelspalt.oxq", "", "Doppelspalt.png"},
        {"/home/lehrer/Versuche/Doppelspalt.oxq", " 3D", "Doppelspalt 3D.png"},
        // The 3D window knows the file name only; no "./" and no folder of the scenario.
        {"test.oxq", " 3D", "test 3D.png"},
        {"05_gitter.oxq", "", "05_gitter.png"},
        {"Versuch.v2.oxq", "", "Versuch.v2.png"},
        {"", "", "Ondrivalsen.png"},
        {"", " 3D", "Ondrivalsen 3D.png"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BildVorschlag(QString::fromUtf8(f.szenario), QString::fromUtf8(f.zusatz)),
                  QDir(ordner).filePath(QString::fromUtf8(f.name)))
            << f.szenario << "|" << f.zusatz;
}

} // namespace

// Under a file-size limit the program (as its start sets it up) reports the picture as not
// written; the signal of the limit does not end it. Checked in a child process, which the
// signal would end.
TEST(Bildexport, DateigrenzeEndetNichtDasProgramm) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("gross.png");
    const QImage bild = Probebild().scaled(640, 480);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        TProgrammstart::DateigrenzeAlsFehler();
        rlimit grenze{};
        getrlimit(RLIMIT_FSIZE, &grenze);
        grenze.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &grenze);
        const auto fehler = BildSchreiben(bild, pfad);
        _exit(fehler == TBildFehler::Unvollstaendig ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
