// Main window: "Bild speichern ..." writes the screen area as the user sees it, live or frozen,
// as PNG; a German message when the file cannot be written.

#include "ui/Form1.h"

#include "drawing/Schirmansicht.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QImageReader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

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
        form->Meldung = [this](const QString& text) { meldungen.append(text); };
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
    const QString pfade[] = {ordner.filePath("gibtsnicht/schirm.png"),
                             QStringLiteral("/proc/laser_slit_schirm.png")};
    for (const QString& pfad : pfade) {
        meldungen.clear();
        Speichern(pfad);
        ASSERT_EQ(meldungen.size(), 1) << pfad.toStdString();
        EXPECT_TRUE(meldungen.front().startsWith("Das Bild konnte nicht als"));
        EXPECT_TRUE(meldungen.front().contains(pfad));
        EXPECT_FALSE(QFile::exists(pfad));
    }
}

} // namespace
