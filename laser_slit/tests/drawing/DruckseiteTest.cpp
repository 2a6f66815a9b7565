// The printout: the composed picture and the page layout, on an image and through a PDF.

#include "drawing/Druckseite.h"
#include "Bildpruefung.h"
#include "drawing/BildQt.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace laser;
using namespace laser::test;

namespace {

struct TDruckTest : ::testing::Test {
    TLaserModell modell;
    TDruckTest() {
        modell.ZufallVonUhr = false;
        modell.BerechneVerteilung();
        modell.Stufe = 17;
        modell.StufeEinrichten();
        modell.Takt(); // the frozen picture: smooth red pattern
    }
};

int Gelbe(const QImage& bild, const QRect& bereich) {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QColor c(bild.pixel(x, y));
            n += c.red() == 255 && c.green() == 255 && c.blue() == 0;
        }
    return n;
}

TEST_F(TDruckTest, DruckbildGrauMitRahmenSkalaUndSchirm) {
    TBild vorher;
    vorher.Kopieren(modell.Schirmbild);
    const QImage bild = ErzeugeDruckbild(modell, false);
    EXPECT_EQ(bild.size(), QSize(821, 310));
    EXPECT_TRUE(IstFarbe(bild, 0, 0, 0, 0, 0));
    EXPECT_TRUE(IstFarbe(bild, 820, 309, 0, 0, 0));
    EXPECT_TRUE(IstFarbe(bild, 5, 5, 128, 128, 128));
    EXPECT_TRUE(IstFarbe(bild, 410, 250, 255, 255, 255)); // tick at 0 cm
    for (int y = 0; y < 230; y += 5)
        for (int x = 0; x < 801; x += 4) {
            const TFarbe f = modell.Schirmbild.Pixel(x, y);
            ASSERT_TRUE(IstFarbe(bild, x + 10, y + 15, f.r, f.g, f.b)) << x << "," << y;
        }
    EXPECT_EQ(Gelbe(bild, bild.rect()), 0);
    EXPECT_TRUE(modell.Schirmbild == vorher); // the frozen screen is left alone
}

TEST_F(TDruckTest, KurveImDruckDoppeltSoDick) {
    const QImage mit = ErzeugeDruckbild(modell, true);
    int kurve = 0;
    for (int k = 0; k < TBild::Pixelzahl; ++k)
        kurve += modell.Kurvenbild.Daten()[k] == TBild::Pixelwert(Gelb);
    const int gedruckt = Gelbe(mit, QRect(10, 15, 801, 230));
    // A pen of width 2: about twice the pixels of the one-pixel curve.
    EXPECT_GT(gedruckt, 17 * kurve / 10);
    EXPECT_LT(gedruckt, 3 * kurve);
    // The curve lies where the screen's curve lies.
    EXPECT_TRUE(IstFarbe(mit, 10 + 399, 15 + 0, 255, 255, 0));
    EXPECT_TRUE(IstFarbe(mit, 10 + 440, 15 + 228, 255, 255, 0));
}

TEST(Druckseite, HoeheDesBildes) {
    // H = 310 (PageWidth - 200) / 821, truncated
    EXPECT_EQ(DruckbildHoehe(2000), 679); // 558000 / 821 = 679.66
    EXPECT_EQ(DruckbildHoehe(4961), 1797);
    EXPECT_EQ(DruckbildHoehe(1021), 310);
}

TEST_F(TDruckTest, SeitenaufbauAufEinemBild) {
    QImage seite(2000, 2800, QImage::Format_RGB32);
    seite.fill(Qt::white);
    {
        QPainter p(&seite);
        ZeichneDruckseite(p, seite.rect(), modell, true);
    }
    auto tinte = [](QColor c) { return c.red() < 200 || c.green() < 200 || c.blue() < 200; };
    // The picture: 1800 wide from (100, 200), 679 high; its frame is black.
    const QRect bild = Umriss(seite, QRect(0, 190, 2000, 700), tinte);
    EXPECT_EQ(bild, QRect(100, 200, 1800, 679));
    EXPECT_TRUE(IstFarbe(seite, 100, 200, 0, 0, 0));
    EXPECT_TRUE(IstFarbe(seite, 1899, 878, 0, 0, 0));
    EXPECT_TRUE(IstFarbe(seite, 110, 400, 128, 128, 128));

    // Title centred above the picture, ending at row 180 at the latest.
    const QRect titel = Umriss(seite, QRect(0, 0, 2000, 200), tinte);
    ASSERT_FALSE(titel.isNull());
    EXPECT_LE(titel.bottom(), 180);
    EXPECT_NEAR((titel.left() + titel.right()) / 2.0, 1000, 3);

    // Parameter and power lines start at x = 150 below the picture, one text height apart
    // from it and each other.
    const QRect zeilen = Umriss(seite, QRect(0, 880, 2000, 400), tinte);
    ASSERT_FALSE(zeilen.isNull());
    EXPECT_GE(zeilen.left(), 150);
    EXPECT_LE(zeilen.left(), 153);
    EXPECT_GT(zeilen.top(), 879 + 5); // a gap of about one line
    EXPECT_GT(zeilen.height(), 30);   // two lines and the gap between them
    EXPECT_LT(zeilen.bottom(), 880 + 100);
}

TEST_F(TDruckTest, PdfSeiteBreiteUndSeitenverhaeltnis) {
    // The printed picture is as wide as the page minus 200 device units and keeps 821 : 310.
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    ASSERT_FALSE(pdftoppm.isEmpty())
        << "pdftoppm missing: install poppler-utils (scripts/test.sh does)";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath("seite.pdf");
    int seitenBreite = 0;
    {
        QPdfWriter schreiber(pdf);
        schreiber.setPageSize(QPageSize(QPageSize::A4));
        schreiber.setPageOrientation(QPageLayout::Portrait);
        schreiber.setResolution(600);
        schreiber.setPageMargins(QMarginsF(0, 0, 0, 0)); // device units from the paper's edge
        QPainter p(&schreiber);
        seitenBreite = schreiber.width();
        ZeichneDruckseite(p, QRect(0, 0, schreiber.width(), schreiber.height()), modell, true);
    }
    QProcess prozess;
    prozess.start(pdftoppm, {"-r", "100", "-png", "-singlefile", pdf, ordner.filePath("seite")});
    ASSERT_TRUE(prozess.waitForFinished(30000));
    ASSERT_EQ(prozess.exitCode(), 0) << prozess.readAllStandardError().toStdString();
    const QImage bild(ordner.filePath("seite.png"));
    ASSERT_FALSE(bild.isNull());
    // The black frame marks the picture: its rows and columns are dark from end to end, unlike
    // the rows and columns of the screen and of the text.
    auto dunkel = [&](int x, int y) { return QColor(bild.pixel(x, y)).value() < 70; };
    int oben = -1, unten = -1;
    for (int y = 0; y < bild.height(); ++y) {
        int n = 0;
        for (int x = 0; x < bild.width(); ++x)
            n += dunkel(x, y);
        if (n > bild.width() * 8 / 10) {
            if (oben < 0) oben = y;
            unten = y;
        }
    }
    ASSERT_GE(oben, 0);
    int links = -1, rechts = -1;
    for (int x = 0; x < bild.width(); ++x) {
        int n = 0;
        for (int y = oben; y <= unten; ++y)
            n += dunkel(x, y);
        if (n > (unten - oben + 1) * 9 / 10) {
            if (links < 0) links = x;
            rechts = x;
        }
    }
    ASSERT_GE(links, 0);
    const QRect rahmen(QPoint(links, oben), QPoint(rechts, unten));
    // Margins in the rendered page: 100 device units left, the width (W - 200) / W of the page.
    const double anteil = double(seitenBreite - 200) / seitenBreite;
    EXPECT_NEAR(double(rahmen.width()) / bild.width(), anteil, 0.005);
    EXPECT_NEAR(double(rahmen.width()) / rahmen.height(), 821.0 / 310.0, 0.03);
    EXPECT_NEAR(rahmen.left(), 100.0 * bild.width() / seitenBreite, 2);
    EXPECT_NEAR(rahmen.top(), 200.0 * bild.width() / seitenBreite, 2);
}

} // namespace
