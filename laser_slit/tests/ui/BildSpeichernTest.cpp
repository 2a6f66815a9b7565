// Main window: "Bild speichern ..." writes the screen area as the user sees it, live or frozen,
// as PNG; a German message when the file cannot be written.

#include "ui/Form1.h"

#include "drawing/Schirmansicht.h"
#include "gemeinsam/testhilfen/Dateigrenze.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <optional>
#include <memory>

#include <sys/resource.h>

namespace {

class Bildexport : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        form = std::make_unique<TForm1>();
        form->Starten(false, false);
        form->show();
        form->Modell().ZufallVonUhr = false;
        form->Modell().Zufall.Saeen(9);
        form->Meldung = [this](QMessageBox& fenster) {
            meldungen.append(fenster.text());
            EXPECT_EQ(fenster.icon(), QMessageBox::Warning);
            EXPECT_EQ(fenster.windowTitle(), "Bild speichern");
            ASSERT_EQ(fenster.buttons().size(), 1);
            EXPECT_EQ(fenster.standardButton(fenster.buttons().front()), QMessageBox::Ok);
            EXPECT_EQ(fenster.buttons().front()->text(), "OK");
        };
    }
    void TearDown() override { form->Timer1->stop(); }

    // Saves through the button with the dialog answering `pfad`; returns the picture the user
    // saw at the click.
    QImage Speichern(const QString& pfad) {
        const QImage gesehen = form->Ansicht().Bild().copy();
        form->Dateidialog = [this, pfad](const QString& vorschlag) {
            vorschlaege.append(vorschlag);
            // The live screen moves on while the dialog is open.
            if (form->LaserAn() && !form->Eingefroren()) form->Timer1Timer();
            return pfad;
        };
        form->BildSpeichernButton->click();
        return gesehen;
    }

    static QImage Gelesen(const QString& pfad) {
        QImageReader leser(pfad);
        EXPECT_EQ(leser.format(), QByteArray("png"));
        return leser.read().convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir ordner;
    std::unique_ptr<TForm1> form;
    QStringList meldungen;
    QStringList vorschlaege;
};

TEST_F(Bildexport, KnopfImmerDa) {
    EXPECT_EQ(form->BildSpeichernButton->text(), "Bild speichern ...");
    EXPECT_TRUE(form->BildSpeichernButton->isEnabled());
    form->EinAusButtonClick();
    EXPECT_TRUE(form->BildSpeichernButton->isEnabled());
    form->EinfrierenButtonClick();
    EXPECT_TRUE(form->BildSpeichernButton->isEnabled());
}

TEST_F(Bildexport, PngGleichDemGezeigtenBild) {
    struct TFall {
        const char* name;
        std::function<void()> vorbereiten;
    };
    const TFall faelle[] = {
        {"aus_mit_kurve.png", [this] { form->DichteCheckBox->setChecked(true); }},
        {"live_1watt.png",
         [this] {
             form->EinAusButtonClick();
             form->Timer1->stop();
             form->Timer1Timer();
         }},
        {"live_stufe4.png",
         [this] {
             for (int n = 0; n < 13; ++n)
                 form->IntensitaetErniedrigenBitBtnClick();
             form->VerstaerkungScrollBarChange(6);
             for (int t = 0; t < 5; ++t)
                 form->Timer1Timer();
         }},
        {"eingefroren_langzeit.png",
         [this] {
             form->LangzeitCheckBox->setChecked(true);
             for (int t = 0; t < 30; ++t)
                 form->Timer1Timer();
             form->EinfrierenButtonClick();
         }},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.vorbereiten();
        const QString pfad = ordner.filePath(f.name);
        const QImage gesehen = Speichern(pfad);
        ASSERT_TRUE(QFile::exists(pfad));
        const QImage gespeichert = Gelesen(pfad);
        EXPECT_EQ(gespeichert.size(), QSize(821, 310));
        EXPECT_TRUE(gespeichert == gesehen);
        // Frozen, what is saved is also what is shown now.
        if (form->Eingefroren()) {
            EXPECT_TRUE(gespeichert == form->Ansicht().Bild());
        }
    }
    EXPECT_TRUE(meldungen.isEmpty());
    ASSERT_FALSE(vorschlaege.isEmpty());
    EXPECT_TRUE(vorschlaege.front().endsWith(".png"));
}

TEST_F(Bildexport, AbbruchSchreibtNichts) {
    Speichern(QString());
    EXPECT_TRUE(meldungen.isEmpty());
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Bildexport, MeldungWennNichtGeschriebenWerdenKann) {
    // Each reason the button can meet, in a warning box "Bild speichern" with one "OK" (the
    // fixture's Meldung checks the box): the file named, an empty line, one German sentence.
    const QString erste = QStringLiteral("Das Bild konnte nicht als „%1“ gespeichert werden.\n\n");
    const QString voll = QStringLiteral(
        "Die Datei ließ sich nicht vollständig schreiben (ist der Datenträger voll?). Eine "
        "vorhandene Datei wurde nicht verändert.");
    const struct {
        QString pfad;
        QString grund;
        bool volleDisk = false;
    } faelle[] = {
        {ordner.filePath("gibtsnicht/schirm.png"),
         "Den Ordner „" + QDir::toNativeSeparators(ordner.filePath("gibtsnicht")) +
             "“ gibt es nicht."},
        {ordner.path(), "Unter diesem Namen steht ein Ordner."},
        {QStringLiteral("/proc/laser_slit_schirm.png"),
         "Dort darf nicht geschrieben werden (keine Schreibrechte oder schreibgeschützter "
         "Datenträger)."},
        {ordner.filePath("schirm.png"), voll, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        meldungen.clear();
        {
            // A file may grow to 100 bytes only: writing fails as on a full disk.
            std::optional<TDateigrenze> grenze;
            if (f.volleDisk) grenze.emplace(100, SIG_IGN);
            Speichern(f.pfad);
        }
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_EQ(meldungen.front().toStdString(),
                  (erste.arg(QDir::toNativeSeparators(f.pfad)) + f.grund).toStdString());
        for (const char* englisch : {"Read-only", "Permission", "denied", "No such"})
            EXPECT_FALSE(meldungen.front().contains(QLatin1String(englisch))) << englisch;
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/laser_slit_schirm.png")));
    // Nothing half written and no temporary file.
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(Bildexport, VorschlagImBilderordnerNachDemProgramm) {
    // The pictures folder as the desktop names it (XDG user dirs), else the home folder; the
    // name is the program's as its window title shows it.
    const QByteArray altesHome = qgetenv("HOME");
    const QByteArray altesConfig = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath(".config"));
    ASSERT_TRUE(QDir(home.path()).mkpath("Fotos"));
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
    auto bilderordner = [&](const QString& eintrag) {
        QFile dirs(home.filePath(".config/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dirs.write(("XDG_PICTURES_DIR=\"" + eintrag + "\"\n").toUtf8());
    };
    const QString name = QStringLiteral("Zavuveduvi am Zarvoneltik.png");
    EXPECT_EQ(form->windowTitle() + ".png", name);
    bilderordner("$HOME/Fotos");
    EXPECT_EQ(form->Bildvorschlag(), QDir(home.filePath("Fotos")).filePath(name));
    Speichern(QString());
    ASSERT_EQ(vorschlaege.size(), 1);
    EXPECT_EQ(vorschlaege.front(), QDir(home.filePath("Fotos")).filePath(name));
    // A pictures folder that does not exist: the home folder.
    bilderordner("$HOME/Bilder");
    EXPECT_EQ(form->Bildvorschlag(), QDir(home.path()).filePath(name));
    qputenv("HOME", altesHome);
    if (altesConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", altesConfig);
}

} // namespace
