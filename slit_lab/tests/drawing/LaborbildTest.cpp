// The lab picture as a whole: the histogram, the red hit flash and the photon flash with their
// saved pixel blocks, the muzzle flash, the drawing order, the progress of long redraws, and
// the colours the hit-testing of the model relies on.

#include "Laborhilfe.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb Weiss = 0xffffff;
QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b) & 0xffffff;
}
QRgb rgb(const TFarbe& f) {
    return rgb(f.r, f.g, f.b);
}

// Pixels that differ between two pictures of the same size, as a bounding box (empty: none).
QRect Unterschied(const QImage& a, const QImage& b) {
    QRect r;
    for (int y = 0; y < a.height(); ++y) {
        const auto* za = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* zb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((za[x] & 0xffffff) != (zb[x] & 0xffffff)) r = r.united(QRect(x, y, 1, 1));
    }
    return r;
}

// --------------------------------------------------------------------------- histogram

struct TBalken {
    int treffer;
    int oben; // highest scene height the bar reaches
};

class Histogramm : public testing::TestWithParam<TBalken> {};

TEST_P(Histogramm, BalkenReichtVonMinus180BisZurGekappteHoehe) {
    const TBalken& b = GetParam();
    TLabor l;
    l.lab->Versuch.Histogramm[200 + 50] = b.treffer; // bin 50
    l.lab->Schirm.Auswertung_setzen(true);
    const QRgb rot = rgb(l.lab->Schirm.Auswertungsfarbe);
    const int x = l.Trefferpunkt(50, -180).x;
    // The bar is two pixels wide; one of the columns x - 1, x is painted at each height.
    const auto rot_bei = [&](int hoehe) {
        const int y = l.Trefferpunkt(50, hoehe).y;
        return l.Pixel(x, y) == rot || l.Pixel(x - 1, y) == rot;
    };
    EXPECT_TRUE(rot_bei(-178));
    EXPECT_TRUE(rot_bei(b.oben - 3));
    EXPECT_FALSE(rot_bei(b.oben + 4));
    // The neighbouring bins without hits stay white at mid height.
    EXPECT_EQ(l.Pixel(l.Trefferpunkt(40, (-180 + b.oben) / 2).x, l.Trefferpunkt(40, 0).y), Weiss);
}

// One hit raises a bin by one scene unit; the bars are cut at 370 hits (top 190).
INSTANTIATE_TEST_SUITE_P(Auswertung, Histogramm,
                         testing::Values(TBalken{100, -80}, TBalken{300, 120}, TBalken{369, 189},
                                         TBalken{370, 190}, TBalken{400, 190}, TBalken{9000, 190}));

TEST(Auswertung, KeinBalkenMitFotostreifen) {
    TLabor l;
    l.lab->Versuch.Histogramm[200] = 200;
    l.lab->Schirm.Auswertung_setzen(true);
    const TProjektion p = l.Trefferpunkt(0, -100);
    EXPECT_EQ(l.Pixel(p.x, p.y) & 0xff, 15u); // blue of (200, 15, 15)
    l.lab->Schirm.Fotostreifen_setzen(true);
    EXPECT_EQ(l.Pixel(p.x, p.y), Weiss);
}

// --------------------------------------------------------------------------- hit flash

TEST(Trefferblitz, RoteScheibeFuerEineAuffrischungDannWiederwieVorher) {
    TLabor l;
    const TProjektion p = l.Trefferpunkt(-60, -120);
    const QImage vorher = l.bild->Bild().copy();
    l.bild->Treffer_blitzen(p.x, p.y, p.tiefe, false);
    ASSERT_EQ(l.blitzbilder.size(), 1u);
    const QImage& blitz = l.blitzbilder[0];
    // A disc of radius 4: its centre, its extreme points and not beyond.
    for (auto [dx, dy] : {std::pair{0, 0}, {4, 0}, {-4, 0}, {0, 4}, {0, -4}, {2, 3}})
        EXPECT_EQ(blitz.pixel(p.x + dx, p.y + dy) & 0xffffff, rgb(255, 0, 0)) << dx << "," << dy;
    EXPECT_EQ(blitz.pixel(p.x + 5, p.y) & 0xffffff, vorher.pixel(p.x + 5, p.y) & 0xffffff);
    EXPECT_EQ(blitz.pixel(p.x + 4, p.y + 4) & 0xffffff, vorher.pixel(p.x + 4, p.y + 4) & 0xffffff);
    EXPECT_TRUE(Unterschied(blitz, vorher).width() <= 9);
    // The saved block is put back: the picture is as before.
    EXPECT_TRUE(Unterschied(l.bild->Bild(), vorher).isEmpty());
}

TEST(Trefferblitz, ImFotostreifenNurAuffrischen) {
    TLabor l;
    const QImage vorher = l.bild->Bild().copy();
    const int zuvor = l.anzeigen;
    l.bild->Treffer_blitzen(0, 0, 0, true);
    EXPECT_TRUE(l.blitzbilder.empty());
    EXPECT_EQ(l.anzeigen, zuvor + 1);
    EXPECT_TRUE(Unterschied(l.bild->Bild(), vorher).isEmpty());
}

TEST(Trefferblitz, AmBildrandOhneAbsturz) {
    TLabor l;
    const QImage vorher = l.bild->Bild().copy();
    for (auto [x, y] : {std::pair{0, 0}, {1049, 749}, {-3, 400}, {2000, -2000}}) {
        l.bild->Treffer_blitzen(x, y, 0, false);
        l.bild->Photon_blitzen(x, y, 6, 0);
    }
    EXPECT_TRUE(Unterschied(l.bild->Bild(), vorher).isEmpty());
}

TEST(Trefferblitz, EinSchussBlitztUndHinterlaesstEinenHellrotenPunkt) {
    TLabor l;
    l.lab->Versuch.Schuss();
    ASSERT_EQ(l.blitzbilder.size(), 1u);
    int rot = 0;
    for (int y = 0; y < 750; ++y)
        for (int x = 0; x < 1050; ++x)
            rot += (l.blitzbilder[0].pixel(x, y) & 0xffffff) == rgb(255, 0, 0);
    EXPECT_GE(rot, 50); // the disc of radius 4 has 69 pixels, a few may be off the screen
    // After the tick the hit is a light red dot on the screen, no red is left.
    const TVersuch& v = l.lab->Versuch;
    const TBildpunkt d = v.Bildpunkte[v.Streifen][v.Trefferzahl[v.Streifen]];
    EXPECT_EQ(l.Pixel(d.x, d.y), rgb(255, 175, 175));
    int rest = 0;
    for (int y = 0; y < 750; ++y)
        for (int x = 0; x < 1050; ++x)
            rest += l.Pixel(x, y) == rgb(255, 0, 0);
    EXPECT_EQ(rest, 0);
}

// --------------------------------------------------------------------------- photon flash

TEST(Photonenblitz, UnterEinemPixelMitRadius1) {
    TLabor l;
    l.lab->Lampe.Schalten(true);
    const TFarbe licht = l.lab->Lampe.Lichtfarbe;
    // A point on the background beside the lab.
    const int x = 60, y = 60;
    const QImage vorher = l.bild->Bild().copy();
    l.bild->Photon_blitzen(x, y, 2, 0);
    ASSERT_EQ(l.blitzbilder.size(), 1u);
    // Radius t - 1 = 1: the 3 x 3 block around the point, nothing further out.
    EXPECT_EQ(Unterschied(l.blitzbilder[0], vorher), QRect(x - 1, y - 1, 3, 3));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ(l.blitzbilder[0].pixel(x + dx, y + dy) & 0xffffff, rgb(licht));
    EXPECT_TRUE(Unterschied(l.bild->Bild(), vorher).isEmpty());
}

TEST(Photonenblitz, MyonenMitLampeBlitzenImLichtAmSpalt) {
    // Muons: slits in micrometres, so half of 750 nm is 0.06 scene units, rounded 0: the model
    // asks for t = 2, a disc of radius 1 in the light colour at the slit.
    TLabor l;
    l.lab->Versuch.Teilchentyp_setzen(4);
    l.lab->Lampe.Intensitaet_setzen(100);
    l.lab->Lampe.Schalten(true);
    l.bild->Neu_aufbauen();
    const QImage vorher = l.bild->Bild().copy();
    l.lab->Versuch.Schuss();
    // First the photon flash, then the red hit flash.
    ASSERT_EQ(l.blitzbilder.size(), 2u);
    // The muzzle flash of the tick is part of the difference; the photon disc is the 3 x 3
    // block of the light colour.
    const QRgb licht = rgb(l.lab->Lampe.Lichtfarbe);
    QRect licht_block;
    for (int y = 0; y < 750; ++y)
        for (int x = 0; x < 1050; ++x)
            if ((l.blitzbilder[0].pixel(x, y) & 0xffffff) == licht &&
                (vorher.pixel(x, y) & 0xffffff) != licht)
                licht_block = licht_block.united(QRect(x, y, 1, 1));
    EXPECT_EQ(licht_block.size(), QSize(3, 3));
    // It lies on the aperture: within the plate's picture area.
    const Tblende& b = l.lab->Blende;
    const QRect platte = QRect(QPoint(b.Bild[1].x, b.Bild[0].y), QPoint(b.Bild[3].x, b.Bild[2].y))
                             .normalized()
                             .adjusted(-2, -60, 2, 60);
    EXPECT_TRUE(platte.contains(licht_block.center()));
}

// --------------------------------------------------------------------------- muzzle

TEST(Muendung, BlitztGelbUndWirdWiederStativfarben) {
    TLabor l;
    const TBildpunkt m = l.lab->Quelle.Muendung();
    const QRgb stativ = rgb(l.lab->Quelle.Stativfarbe), gelb = rgb(l.lab->Quelle.Blitzfarbe);
    EXPECT_EQ(l.Pixel(m.x, m.y), stativ);
    l.lab->Quelle.Blitz_an();
    EXPECT_EQ(l.Pixel(m.x, m.y), gelb);
    l.lab->Quelle.Blitz_aus();
    EXPECT_EQ(l.Pixel(m.x, m.y), stativ);
}

TEST(Muendung, InAnsicht1UndVerdecktNichts) {
    {
        TLabor l;
        l.Ansicht(1);
        const QImage vorher = l.bild->Bild().copy();
        l.lab->Quelle.Blitz_an();
        EXPECT_TRUE(Unterschied(l.bild->Bild(), vorher).isEmpty());
    }
    {
        // A free view along the bench from the screen end: the screen covers the source.
        TLabor l;
        l.Frei(-90, 5);
        const QImage vorher = l.bild->Bild().copy();
        l.lab->Quelle.Blitz_an();
        EXPECT_TRUE(Unterschied(l.bild->Bild(), vorher).isEmpty());
    }
    {
        // Seen from behind the source the muzzle is on the far side of the body.
        TLabor l;
        l.Frei(170, 10);
        const QImage vorher = l.bild->Bild().copy();
        l.lab->Quelle.Blitz_an();
        EXPECT_TRUE(Unterschied(l.bild->Bild(), vorher).isEmpty());
    }
    {
        // A free view near the start view: the muzzle is free and flashes.
        TLabor l;
        l.Frei(-30, 15);
        const QImage vorher = l.bild->Bild().copy();
        l.lab->Quelle.Blitz_an();
        EXPECT_FALSE(Unterschied(l.bild->Bild(), vorher).isEmpty());
    }
}

// --------------------------------------------------------------------------- drawing order

TEST(Zeichenfolge, HaengtVomHorizontalenWinkelAb) {
    // Seen along the bench the screen and the source lie on one line of sight. With
    // Drehwinkel_z < 0 the screen is painted last and covers the source; with >= 0 the source
    // is painted last.
    TLabor l;
    l.Frei(-90, 5);
    const TQuelle& q = l.lab->Quelle;
    TBildpunkt m{(q.Bild[3].x + q.Bild[9].x) / 2, (q.Bild[3].y + q.Bild[9].y) / 2};
    EXPECT_NE(l.Pixel(m.x, m.y), rgb(q.Farbe));
    l.Frei(90, 5);
    m = {(q.Bild[3].x + q.Bild[9].x) / 2, (q.Bild[3].y + q.Bild[9].y) / 2};
    EXPECT_EQ(l.Pixel(m.x, m.y), rgb(q.Farbe));
}

TEST(Zeichenfolge, VordergrundMaltDenSchirmNeuMitDemNeuenPunkt) {
    TLabor l;
    TVersuch& v = l.lab->Versuch;
    v.Trefferliste[3][1] = {-300, 0, -50};
    v.Trefferzahl[3] = 1;
    v.Streifen = 3;
    v.Projizieren_Liste(1);
    l.bild->Zeichnen_Liste(1);
    const TBildpunkt d = v.Bildpunkte[3][1];
    EXPECT_EQ(l.Pixel(d.x, d.y), Weiss); // only in the layer so far
    const int zuvor = l.anzeigen;
    v.Vordergrund_zeichnen();
    EXPECT_EQ(l.Pixel(d.x, d.y), rgb(255, 175, 175));
    EXPECT_EQ(l.anzeigen, zuvor + 1);
}

// --------------------------------------------------------------------------- progress

TEST(Fortschritt, LangeNeuzeichnungMeldetAlle500Punkte) {
    TLabor l;
    l.Feuern(3000); // 20 ticks of 151 particles: 3020 hits
    ASSERT_EQ(l.lab->Versuch.Schusszahl, 3020);
    l.fenster.fortschritt_sichtbar.clear();
    l.fenster.fortschritt_prozent.clear();
    l.bild->Neu_aufbauen();
    // Dots 1, 501, ..., 3001 report gezeichnet * 100 / (3020 + 1), rounded.
    const std::vector<int> erwartet = {0, 17, 33, 50, 66, 83, 99};
    EXPECT_EQ(l.fenster.fortschritt_prozent, erwartet);
    ASSERT_EQ(l.fenster.fortschritt_sichtbar.size(), 2u);
    EXPECT_TRUE(l.fenster.fortschritt_sichtbar[0]);
    EXPECT_FALSE(l.fenster.fortschritt_sichtbar[1]);
}

TEST(Fortschritt, KurzeNeuzeichnungOhneFenster) {
    TLabor l;
    l.Feuern(1400); // 10 ticks: 1510 hits... one tick fewer stays below 1500
    l.fenster.fortschritt_sichtbar.clear();
    l.lab->Versuch.Versuch_loeschen();
    l.Feuern(1300); // 9 ticks: 1359 hits
    l.fenster.fortschritt_sichtbar.clear();
    l.bild->Neu_aufbauen();
    EXPECT_TRUE(l.fenster.fortschritt_sichtbar.empty());
}

// --------------------------------------------------------------------------- switches

TEST(Schalter, HebelZeigtBeiAnNachObenSonstNachUnten) {
    TLabor l;
    TLaboraufbau& a = *l.lab;
    const auto hebel_oben = [&](const TBildpunkt& m, const TFarbe& hebel) {
        return l.Pixel(m.x, m.y - 11) == rgb(hebel);
    };
    const auto hebel_unten = [&](const TBildpunkt& m, const TFarbe& hebel) {
        return l.Pixel(m.x, m.y + 11) == rgb(hebel);
    };
    EXPECT_FALSE(hebel_oben(a.Quelle.Schaltermitte(), a.Quelle.Hebelfarbe));
    EXPECT_TRUE(hebel_unten(a.Quelle.Schaltermitte(), a.Quelle.Hebelfarbe));
    EXPECT_TRUE(hebel_unten(a.Lampe.Schaltermitte(), a.Lampe.Hebelfarbe));
    a.Quelle.Schalten(true);
    a.Lampe.Schalten(true);
    EXPECT_TRUE(hebel_oben(a.Quelle.Schaltermitte(), a.Quelle.Hebelfarbe));
    EXPECT_FALSE(hebel_unten(a.Quelle.Schaltermitte(), a.Quelle.Hebelfarbe));
    EXPECT_TRUE(hebel_oben(a.Lampe.Schaltermitte(), a.Lampe.Hebelfarbe));
    // The disc itself around the lever.
    const TBildpunkt m = a.Quelle.Schaltermitte();
    EXPECT_EQ(l.Pixel(m.x - 10, m.y), rgb(a.Quelle.Schalterfarbe));
    EXPECT_NE(l.Pixel(m.x - 17, m.y), rgb(a.Quelle.Schalterfarbe));
}

TEST(Schalter, FehlenBeiGrossemLeinwandabstand) {
    TLabor l;
    TLaboraufbau& a = *l.lab;
    a.Labor.Leinwandabstand = 2000; // narrow monitors
    l.bild->Neu_aufbauen();
    const TBildpunkt q = a.Quelle.Schaltermitte(), k = a.Lampe.Schaltermitte();
    EXPECT_NE(l.Pixel(q.x - 8, q.y), rgb(a.Quelle.Schalterfarbe));
    EXPECT_NE(l.Pixel(k.x - 8, k.y), rgb(a.Lampe.Schalterfarbe));
}

// --------------------------------------------------------------------------- hit-testing

TEST(Bauteilfarben, PassenZurBauteilerkennungDesModells) {
    TLabor l;
    TLaboraufbau& a = *l.lab;
    const auto code = [&](int x, int y) {
        const QRgb c = l.Pixel(x, y);
        return a.Labor.Bauteil_unter_Maus({qRed(c), qGreen(c), qBlue(c)}, x, y);
    };
    EXPECT_EQ(code(5, 5), Tlabor::Bauteil_nichts);
    const TProjektion schirm = a.Labor.d3_nach_d2({-300, 100, 100});
    EXPECT_EQ(code(schirm.x, schirm.y), Tlabor::Bauteil_Schirm);
    const TProjektion platte = a.Labor.d3_nach_d2({300, 120, 120});
    EXPECT_EQ(code(platte.x, platte.y), Tlabor::Bauteil_Blende);
    const TProjektion bank = a.Labor.d3_nach_d2({100, 0, -205});
    EXPECT_EQ(code(bank.x, bank.y + 6), Tlabor::Bauteil_Bank);
    const TQuelle& q = a.Quelle;
    EXPECT_EQ(code((q.Bild[3].x + q.Bild[9].x) / 2, (q.Bild[3].y + q.Bild[9].y) / 2),
              Tlabor::Bauteil_Quelle);
    EXPECT_EQ(code(q.Schaltermitte().x + 8, q.Schaltermitte().y), Tlabor::Bauteil_Quellschalter);
    EXPECT_EQ(code(a.Lampe.Bild[4].x, a.Lampe.Bild[4].y), Tlabor::Bauteil_Lampe);
    EXPECT_EQ(code(a.Lampe.Schaltermitte().x + 8, a.Lampe.Schaltermitte().y),
              Tlabor::Bauteil_Lampenschalter);
}

} // namespace
