// "Bild speichern ..." in the "Datei" menu: the laboratory picture as PNG, pixel for pixel, the
// name offered, and the one German message of a failure: its title, icon, button and reasons.

#include "ZarvoneltikHilfe.h"

#include "ui/Bildspeichern.h"
#include "gemeinsam/testhilfen/Dateigrenze.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace {

struct TBildprobe {
    TFensterprobe p{1024, 768};
    QTemporaryDir ordner;
    std::vector<std::string> vorschlaege;
    std::vector<std::string> meldungen;

    TBildprobe() {
        p.w->Bildmeldung = [this](const std::string& t) { meldungen.push_back(t); };
    }
    // The command with the dialog answering `pfad`.
    void Speichern(const std::string& pfad) {
        p.w->Bilddialog = [this, pfad](const std::string& v) {
            vorschlaege.push_back(v);
            return pfad;
        };
        p.w->Bildspeichern1->trigger();
    }
};

TEST(Bildspeichern, EintragNachSpeichernUnterInDerSprache) {
    TBildprobe b;
    TZarvoneltik& w = *b.p.w;
    const QList<QAction*> punkte = w.Datei1->actions();
    const auto stelle = punkte.indexOf(w.Speichernunter1);
    ASSERT_GE(stelle, 0);
    ASSERT_LT(stelle + 1, punkte.size());
    EXPECT_EQ(punkte[stelle + 1], w.Bildspeichern1);
    EXPECT_EQ(w.Bildspeichern1->text(), "Bild speichern ...");
    EXPECT_TRUE(w.Bildspeichern1->shortcut().isEmpty());
    // Another language renames it with the other entries (language text 410).
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/english.txt");
    w.Menues_beschriften();
    EXPECT_EQ(w.Datei1->menuAction()->text().trimmed(), "&File");
    EXPECT_EQ(w.Bildspeichern1->text(), "Save picture ...");
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
}

TEST(Bildspeichern, PngGleichDemLaborbildInVollbildUndFenster) {
    TBildprobe b;
    TZarvoneltik& w = *b.p.w;
    for (const bool fenster : {false, true}) {
        SCOPED_TRACE(fenster ? "Fenster" : "Vollbild");
        if (fenster) w.Fenster1Click();
        const QImage gezeigt = w.Laborbild().Bild().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(gezeigt.isNull());
        const QString pfad = b.ordner.filePath(fenster ? "fenster.png" : "vollbild.bild");
        b.Speichern(pfad.toStdString());
        QImageReader leser(pfad);
        EXPECT_EQ(leser.format(), QByteArray("png")); // PNG whatever the name ends with
        const QImage gespeichert = leser.read().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(gespeichert.size(), gezeigt.size());
        EXPECT_TRUE(gespeichert == gezeigt);
    }
    EXPECT_TRUE(b.meldungen.empty());
    // Nothing but the two pictures: no temporary file is left.
    EXPECT_EQ(QDir(b.ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The name offered: the pictures folder (else the home folder), the experiment's name or,
// before the first save, the program's name as its window title shows it.
TEST(Bildspeichern, VorschlagNachVersuchOderProgramm) {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) ordner = QDir::homePath();
    TBildprobe b;
    Programm().Benutzername = "Klasse10b";
    b.Speichern("");
    Programm().Dateiname = "/tmp/kurs/Doppelspalt.zmk";
    b.Speichern("");
    ASSERT_EQ(b.vorschlaege.size(), 2u);
    EXPECT_EQ(b.p.w->windowTitle(), "Zarvoneltik");
    EXPECT_EQ(QString::fromStdString(b.vorschlaege[0]), QDir(ordner).filePath("Zarvoneltik.png"));
    EXPECT_EQ(QString::fromStdString(b.vorschlaege[1]), QDir(ordner).filePath("Doppelspalt.png"));
    // A cancelled dialog says nothing.
    EXPECT_TRUE(b.meldungen.empty());
}

// Every reason gives exactly its sentence after the line with the file, never a word of the
// system's own error texts, and leaves no file behind.
TEST(Bildspeichern, JederGrundSeinSatz) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QImage bild(320, 200, QImage::Format_RGB32);
    QImage gross(1000, 1000, QImage::Format_RGB32);
    for (int y = 0; y < gross.height(); ++y)
        for (int x = 0; x < gross.width(); ++x)
            gross.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256)); // little to pack
    const QString vorhanden = ordner.filePath("alt.png");
    {
        QFile f(vorhanden);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("altes Bild");
    }
    const QString fehlt = ordner.filePath("fehlt");
    const struct {
        QString datei;
        QImage bild;
        rlim_t grenze; // 0: none
        TBildfehler grund;
        QString satz;
    } faelle[] = {
        {"", bild, 0, TBildfehler::Kein_Name, "Es wurde kein Dateiname angegeben."},
        {ordner.filePath("leer.png"), QImage(), 0, TBildfehler::Kein_Bild,
         "Es gibt noch kein Bild."},
        {fehlt + "/labor.png", bild, 0, TBildfehler::Ordner_fehlt,
         "Den Ordner „" + QDir::toNativeSeparators(fehlt) + "“ gibt es nicht."},
        {ordner.path(), bild, 0, TBildfehler::Name_ist_Ordner,
         "Unter diesem Namen steht ein Ordner."},
        // /proc takes no new files, not even from root.
        {"/proc/slit_lab_labor.png", bild, 0, TBildfehler::Nicht_erlaubt,
         "Dort darf nicht geschrieben werden (keine Schreibrechte oder schreibgeschützter "
         "Datenträger)."},
        {vorhanden, gross, 4096, TBildfehler::Unvollstaendig,
         "Die Datei ließ sich nicht vollständig schreiben (ist der Datenträger voll?). Eine "
         "vorhandene Datei wurde nicht verändert."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.satz.toStdString());
        std::optional<TBildfehler> fehler;
        {
            std::optional<TDateigrenze> grenze;
            if (f.grenze) grenze.emplace(f.grenze, SIG_DFL);
            fehler = Bild_schreiben(f.bild, f.datei);
        }
        ASSERT_TRUE(fehler.has_value());
        EXPECT_EQ(*fehler, f.grund);
        const QString text = Bildfehler_meldung(f.datei, *fehler);
        EXPECT_EQ(text, "Das Bild konnte nicht als „" + QDir::toNativeSeparators(f.datei) +
                            "“ gespeichert werden.\n\n" + f.satz);
        for (const char* wort : {"Read-only", "Permission", "denied", "No such", "No space"})
            EXPECT_FALSE(text.contains(QLatin1String(wort), Qt::CaseInsensitive)) << wort;
    }
    // The old file under the name is untouched, and no temporary file is left anywhere.
    QFile alt(vorhanden);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("altes Bild"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs |
                                            QDir::NoDotAndDotDot),
              QStringList{"alt.png"});
    EXPECT_FALSE(QFile::exists("/proc/slit_lab_labor.png"));
}

// The message box of the window: a warning titled "Bild speichern" with the one button OK.
TEST(Bildspeichern, MeldungAlsWarnungMitOk) {
    TBildprobe b;
    b.p.w->Bildmeldung = nullptr;
    QString titel, text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            titel = box->windowTitle();
            text = box->text();
            symbol = box->icon();
            knoepfe = box->standardButtons();
            box->accept();
        }
    });
    wache.start(10);
    const QString pfad = b.ordner.filePath("fehlt/labor.png");
    b.Speichern(pfad.toStdString());
    wache.stop();
    EXPECT_EQ(titel, "Bild speichern");
    EXPECT_EQ(symbol, QMessageBox::Warning);
    EXPECT_EQ(knoepfe, QMessageBox::Ok);
    EXPECT_EQ(text, Bildfehler_meldung(pfad, TBildfehler::Ordner_fehlt));
}

} // namespace
