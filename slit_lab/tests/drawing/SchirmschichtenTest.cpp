// The screen's three layers: hit dots darkening in five steps, the AND combination with the lab
// picture, the photo layer, and the theory shading with and without photo strips.

#include "Laborhilfe.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb Weiss = 0xffffff;
QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b) & 0xffffff;
}

// Puts hit record i of strip k at (x, y) and paints it as the firing tick does (newest record).
void Treffer_einzeln(TLabor& l, int k, int i, int x, int y) {
    TVersuch& v = l.lab->Versuch;
    v.Trefferliste[k][i] = {-300, static_cast<int16_t>(x), static_cast<int16_t>(y)};
    v.Trefferzahl[k] = i;
    v.Streifen = static_cast<uint8_t>(k);
    v.Projizieren_Liste(1);
    l.bild->Zeichnen_Liste(1);
}

TEST(Trefferpunkte, DunkelnInFuenfStufenBis255_15_15) {
    TLabor l;
    // Green and blue fall by 32 per hit; (255, 15, 15) no longer exceeds (255, 32, 32).
    const QRgb folge[] = {rgb(255, 175, 175), rgb(255, 143, 143), rgb(255, 111, 111),
                          rgb(255, 79, 79),   rgb(255, 47, 47),   rgb(255, 15, 15),
                          rgb(255, 15, 15),   rgb(255, 15, 15)};
    const TProjektion p = l.Trefferpunkt(20, -150); // strip 4
    for (int i = 1; i <= 8; ++i) {
        Treffer_einzeln(l, 4, i, 20, -150);
        SCOPED_TRACE(i);
        EXPECT_EQ(l.Schichtpixel(TSchicht::Treffer, p.x, p.y), folge[i - 1]);
        // The dot is the 2 x 2 block from (x, y - 1) to (x + 1, y).
        EXPECT_EQ(l.Schichtpixel(TSchicht::Treffer, p.x + 1, p.y - 1), folge[i - 1]);
        EXPECT_EQ(l.Schichtpixel(TSchicht::Treffer, p.x + 2, p.y), Weiss);
        EXPECT_EQ(l.Schichtpixel(TSchicht::Treffer, p.x, p.y + 1), Weiss);
    }
    // On the white screen the AND leaves the dot's colour in the lab picture.
    l.lab->Labor.Alles_zeichnen();
    EXPECT_EQ(l.Pixel(p.x, p.y), rgb(255, 15, 15));
}

TEST(Trefferpunkte, SindNachDemLoeschenDesTrefferbildsFort) {
    TLabor l;
    const TProjektion p = l.Trefferpunkt(-40, 120);
    Treffer_einzeln(l, 1, 1, -40, 120);
    EXPECT_FALSE(l.bild->Schichtpunkt_weiss(TSchicht::Treffer, p.x - l.lab->Schirm.Bildlinks,
                                            p.y - l.lab->Schirm.Bildoben));
    l.lab->Versuch.Versuch_loeschen();
    EXPECT_TRUE(l.bild->Schichtpunkt_weiss(TSchicht::Treffer, p.x - l.lab->Schirm.Bildlinks,
                                           p.y - l.lab->Schirm.Bildoben));
    EXPECT_EQ(l.Pixel(p.x, p.y), Weiss);
}

TEST(Trefferpunkte, AusserhalbDerSchichtWerdenWeggelassen) {
    // Picture points far outside the layer (a hit list projected for another view, or damaged
    // records read from a file) must neither crash nor write outside the layer.
    TLabor l;
    TVersuch& v = l.lab->Versuch;
    const TBildpunkt weit[] = {{-100000, 5},
                               {5, -100000},
                               {100000, 100000},
                               {-1, -1},
                               {l.lab->Schirm.Bildlinks + 399, l.lab->Schirm.Bildoben + 500}};
    for (int i = 0; i < 5; ++i)
        v.Bildpunkte[4][i + 1] = weit[i];
    v.Trefferzahl[4] = 5;
    v.Trefferzahl[0] = v.Schusszahl = 5;
    l.bild->Zeichnen_Liste(0);
    // Only the last point touches the layer: its upper row lies in the last line.
    const QImage& t = l.bild->Schichten().Trefferbild;
    EXPECT_EQ(t.pixel(399, 499) & 0xffffff, rgb(255, 175, 175));
    int bunt = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            bunt += (t.pixel(x, y) & 0xffffff) != Weiss;
    EXPECT_EQ(bunt, 1);
}

TEST(Schichten, WerdenBitweiseUndVerknuepft) {
    TLabor l;
    Tschirm& s = l.lab->Schirm;
    // A point in the middle of the screen, away from the scale.
    const TProjektion p = l.lab->Labor.d3_nach_d2({-300, 30, 60});
    const int lx = p.x - s.Bildlinks, ly = p.y - s.Bildoben;
    l.bild->Schichten().Trefferbild.setPixel(lx, ly, qRgb(255, 175, 175));
    l.bild->Schichten().Theoriebild.fill(Qt::white);
    l.bild->Schichten().Theoriebild.setPixel(lx, ly, qRgb(200, 100, 255));
    s.Theorie_zeigen = true;
    l.lab->Labor.Alles_zeichnen();
    // Per channel: 255 & 200, 175 & 100, 175 & 255.
    EXPECT_EQ(l.Pixel(p.x, p.y), rgb(200, 36, 175));
    // White is neutral: the neighbour keeps the screen's white.
    EXPECT_EQ(l.Pixel(p.x + 3, p.y), Weiss);
    // Without the theory the hit colour alone.
    s.Theorie_zeigen = false;
    l.lab->Labor.Alles_zeichnen();
    EXPECT_EQ(l.Pixel(p.x, p.y), rgb(255, 175, 175));
    // With the evaluation on the hit layer is not combined.
    s.Auswertung_setzen(true);
    EXPECT_EQ(l.Pixel(p.x, p.y), Weiss);
}

TEST(Theorie, SchattierungUeberDenGanzenSchirmOderNurStreifen4) {
    // Electrons, both slits, lamp off: the theory at bin 0 is the interference maximum 360, so
    // the shading is full blue there (255 - 360 is cut to 0).
    TLabor l;
    ASSERT_EQ(l.lab->Versuch.Theoriewert(0), 360);
    Tschirm& s = l.lab->Schirm;
    s.Theorie_setzen(true);
    const auto punkt = [&](int y) { return l.lab->Labor.d3_nach_d2({-300, 0, int16_t(y)}); };
    const int hoehen[] = {150, 40, -50, -150}; // strips 1, 2, 3, 4
    for (int y : hoehen) {
        const TProjektion p = punkt(y);
        EXPECT_EQ(l.Schichtpixel(TSchicht::Theorie, p.x, p.y), rgb(0, 0, 255)) << y;
        EXPECT_EQ(l.Pixel(p.x, p.y), rgb(0, 0, 255)) << y;
    }
    // Far out the pattern is weak: a light blue, never white-blue mixed in another way.
    const TProjektion rand = l.lab->Labor.d3_nach_d2({-300, 190, 0});
    const QRgb hell = l.Schichtpixel(TSchicht::Theorie, rand.x, rand.y);
    EXPECT_EQ(qBlue(hell), 255);
    EXPECT_EQ(qRed(hell), qGreen(hell));

    s.Fotostreifen_setzen(true);
    for (int y : hoehen) {
        const TProjektion p = punkt(y);
        const QRgb erwartet = y == -150 ? rgb(0, 0, 255) : Weiss;
        EXPECT_EQ(l.Schichtpixel(TSchicht::Theorie, p.x, p.y), erwartet) << y;
    }
    // In the lab picture strips 1..3 show the photo background, strip 4 the shading.
    EXPECT_EQ(l.Pixel(punkt(40).x, punkt(40).y), rgb(240, 240, 240));
    EXPECT_EQ(l.Pixel(punkt(-150).x, punkt(-150).y), rgb(0, 0, 255));
}

TEST(Theorie, AlsLinieErreichtDasMaximumOben) {
    TLabor l;
    Tschirm& s = l.lab->Schirm;
    s.Theorie_zeigen = true;
    s.Auswertung_setzen(true); // theory as a line
    // The peak 360 at bin 0 lies at -180 + 360 = 180, the top strip line.
    const TProjektion spitze = l.Trefferpunkt(0, 180);
    bool gefunden = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            gefunden |=
                l.Schichtpixel(TSchicht::Theorie, spitze.x + dx, spitze.y + dy) == rgb(0, 0, 255);
    EXPECT_TRUE(gefunden);
    // Half-way up at bin 0 the line is not there (it is not a shading).
    const TProjektion mitte = l.Trefferpunkt(0, 0);
    EXPECT_EQ(l.Schichtpixel(TSchicht::Theorie, mitte.x, mitte.y), Weiss);
}

TEST(Fotos, StreifenGrauPunkteHellrotUndDunkelnWeiter) {
    TLabor l;
    Tschirm& s = l.lab->Schirm;
    // Two hits on the same spot of strip 2 and one of strip 4 (not photographed).
    Treffer_einzeln(l, 2, 1, 10, 40);
    Treffer_einzeln(l, 2, 2, 10, 40);
    Treffer_einzeln(l, 4, 1, 10, -150);
    s.Foto_machen(2);
    s.Fotostreifen_setzen(true);
    const TProjektion p = l.Trefferpunkt(10, 40);
    // On the grey photo background the first dot is light red, the second one step darker.
    EXPECT_EQ(l.Schichtpixel(TSchicht::Foto, p.x, p.y), rgb(255, 143, 143));
    const TProjektion grau = l.lab->Labor.d3_nach_d2({-300, -100, 130});
    EXPECT_EQ(l.Schichtpixel(TSchicht::Foto, grau.x, grau.y), rgb(240, 240, 240));
    // Strip 4 is not part of the photo layer; its hit is still on the hit layer.
    const TProjektion q = l.Trefferpunkt(10, -150);
    EXPECT_EQ(l.Schichtpixel(TSchicht::Foto, q.x, q.y), Weiss);
    EXPECT_EQ(l.Schichtpixel(TSchicht::Treffer, q.x, q.y), rgb(255, 175, 175));
    // The strips 1..3 of the hit layer stay empty while the photos are shown.
    EXPECT_EQ(l.Schichtpixel(TSchicht::Treffer, p.x, p.y), Weiss);
    // The lab picture shows the photo dot (AND with the white hit layer and screen).
    EXPECT_EQ(l.Pixel(p.x, p.y), rgb(255, 143, 143));
    // The lines bounding photo 2 (vertical 90 and 0) are drawn black.
    const TProjektion linie = l.lab->Labor.d3_nach_d2({-300, -120, 90});
    bool schwarz = false;
    for (int dy = -1; dy <= 1; ++dy)
        schwarz |= l.Schichtpixel(TSchicht::Foto, linie.x, linie.y + dy) == rgb(0, 0, 0);
    EXPECT_TRUE(schwarz);
}

} // namespace
