// Printout of the frozen screen, printed to a PDF file and rasterised with pdftoppm.

#include "ui/Form1.h"

#include "drawing/Schirmansicht.h"
#include "gemeinsam/Sprachwahl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <array>
#include <memory>

namespace {

constexpr int Raster = 100; // dpi of the rasterised page

struct Rahmen {
    int links = 1 << 30, oben = 1 << 30, rechts = -1, unten = -1;
    int Breite() const { return rechts - links + 1; }
    int Hoehe() const { return unten - oben + 1; }
    void Nimm(int x, int y) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
        oben = std::min(oben, y);
        unten = std::max(unten, y);
    }
};

class Druck : public testing::Test {
protected:
    void SetUp() override {
        // poppler-utils is in the set-up's package list; a missing tool is a broken set-up.
        ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
            << "pdftoppm missing: install poppler-utils (scripts/test.sh does)";
        ASSERT_TRUE(verzeichnis.isValid());
        form = std::make_unique<TForm1>();
        form->Starten(false, false);
        form->Modell().ZufallVonUhr = false;
    }

    // Laser on at full power, one tick, picture frozen.
    void Einfrieren(bool dichte) {
        form->DichteCheckBox->setChecked(dichte);
        form->EinAusButtonClick();
        form->Timer1Timer();
        form->EinfrierenButtonClick();
        ASSERT_TRUE(form->DruckenButton->isEnabled());
    }

    // Prints to a PDF (portrait, 600 dpi device units) and returns the rasterised page.
    QImage DruckeSeite(QPrinter& drucker) {
        const QString pdf = verzeichnis.filePath("seite.pdf");
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setResolution(600);
        drucker.setPageOrientation(QPageLayout::Portrait);
        form->Drucke(drucker);
        const QString png = verzeichnis.filePath("seite");
        QProcess::execute("pdftoppm",
                          {"-r", QString::number(Raster), "-png", "-singlefile", pdf, png});
        QImage seite(png + ".png");
        // For looking at the page: LASER_UI_SEITE=/tmp/seite.png keeps a copy.
        if (const QString ablage = qEnvironmentVariable("LASER_UI_SEITE"); !ablage.isEmpty())
            seite.save(ablage);
        return seite.convertToFormat(QImage::Format_RGB32);
    }

    static bool Grau(QRgb p) {
        return std::abs(qRed(p) - 128) < 10 && std::abs(qGreen(p) - 128) < 10 &&
               std::abs(qBlue(p) - 128) < 10;
    }
    static bool Gelb(QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80; }

    QTemporaryDir verzeichnis;
    std::unique_ptr<TForm1> form;
};

TEST_F(Druck, BildIstSeitenbreiteMinus200UndBehaeltSeitenverhaeltnis) {
    Einfrieren(false);
    QPrinter drucker(QPrinter::HighResolution);
    const QImage seite = DruckeSeite(drucker);
    ASSERT_FALSE(seite.isNull());
    // Grey areas, not the grey edge pixels of smoothed letters: a pixel counts when its
    // 3 × 3 neighbourhood is grey; the box is then 1 px smaller on each side.
    Rahmen grau;
    int gelb = 0;
    for (int y = 1; y + 1 < seite.height(); ++y)
        for (int x = 1; x + 1 < seite.width(); ++x) {
            if (Gelb(seite.pixel(x, y))) ++gelb;
            bool flaeche = true;
            for (int dy = -1; dy <= 1 && flaeche; ++dy)
                for (int dx = -1; dx <= 1 && flaeche; ++dx)
                    flaeche = Grau(seite.pixel(x + dx, y + dy));
            if (flaeche) grau.Nimm(x, y);
        }
    ASSERT_GE(grau.rechts, 0);
    // Page width in device units of 1/600 inch; the picture spans PageWidth - 200 of them,
    // starting 100 units right of the printable area's left edge.
    const double skala = double(Raster) / 600.0;
    const double breite = (drucker.width() - 200) * skala;
    const double links = (drucker.pageLayout().paintRectPixels(600).left() + 100) * skala;
    // The grey surround fills the frame but for its 2 px border (of 821).
    EXPECT_NEAR(grau.Breite(), breite, 0.01 * breite + 2);
    EXPECT_NEAR(grau.links, links, 3);
    EXPECT_NEAR(double(grau.Hoehe()) / grau.Breite(), 310.0 / 821.0, 0.01);
    // The top of the picture lies 200 units below the top of the printable area.
    const double oben = (drucker.pageLayout().paintRectPixels(600).top() + 200) * skala;
    EXPECT_NEAR(grau.oben, oben, 3);
    // Without the overlay there is no curve on the page.
    EXPECT_EQ(gelb, 0);
}

TEST_F(Druck, MitEingeblendeterVerteilungIstDieKurveGedruckt) {
    Einfrieren(true);
    QPrinter drucker(QPrinter::HighResolution);
    const QImage seite = DruckeSeite(drucker);
    ASSERT_FALSE(seite.isNull());
    int gelb = 0;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x)
            if (Gelb(seite.pixel(x, y))) ++gelb;
    // A curve across the picture width (about 750 px at 100 dpi) at least 1 px thick.
    EXPECT_GT(gelb, 700);
}

TEST_F(Druck, TexteDerSeite) {
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty())
        << "pdftotext missing: install poppler-utils (scripts/test.sh does)";
    struct TFall {
        Sprache sprache;
        std::array<const char*, 3> zeilen;
    };
    // pdftotext does not keep runs of blanks; compared without them.
    const TFall faelle[] = {
        {Sprache::Deutsch,
         {"FrontalansichtdesSchirms:",
          "Spaltabstand:60µm;Spaltbreite:8µm;Schirmabstand:250cm;Wellenlänge:632nm;Pixeljecm:30",
          "AufdenSchirmtreffendeLeistung:3,2*10^18TeilchenproSekundebzw.1Wattbzw."}},
        {Sprache::Englisch,
         {"Frontviewofthescreen:",
          "Slitseparation:60µm;Slitwidth:8µm;Screendistance:250cm;Wavelength:632nm;Pixels/cm:30",
          "Powerreachingthescreen:3.2*10^18photonspersecondor1wattor6.2*10^18eVpersecond"}},
    };
    for (const TFall& f : faelle) {
        ASSERT_TRUE(Sprache_einstellen(f.sprache, QStringLiteral("laser_slit")));
        // The window takes its language when it is built.
        form = std::make_unique<TForm1>();
        form->Starten(false, false);
        form->Modell().ZufallVonUhr = false;
        Einfrieren(false);
        QPrinter drucker(QPrinter::HighResolution);
        DruckeSeite(drucker);
        QProcess prozess;
        prozess.start("pdftotext", {verzeichnis.filePath("seite.pdf"), "-"});
        ASSERT_TRUE(prozess.waitForFinished(20000));
        QString text = QString::fromUtf8(prozess.readAllStandardOutput());
        text.remove(' ');
        for (const char* zeile : f.zeilen)
            EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile << "\n"
                                                                 << text.toStdString();
    }
    Sprache_einstellen(Sprache::Deutsch, QStringLiteral("laser_slit"));
}

TEST_F(Druck, AbgebrochenerDruckdialogDrucktNichts) {
    Einfrieren(false);
    const QImage vorher = form->Ansicht().Bild();
    bool abgebrochen = false;
    bool hochformat = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            hochformat = dialog->printer()->pageLayout().orientation() == QPageLayout::Portrait;
            dialog->reject();
            abgebrochen = true;
        }
    });
    form->DruckenButtonClick();
    EXPECT_TRUE(abgebrochen);
    EXPECT_TRUE(hochformat);
    EXPECT_EQ(form->Ansicht().Bild(), vorher);
    EXPECT_TRUE(form->Eingefroren());
}

} // namespace
