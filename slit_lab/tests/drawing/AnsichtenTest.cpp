// The whole lab at the four standard views and at free views, for every particle type with and
// without the lamp: each picture is saved for a look (into <temp>/slit_lab_ansichten) and checked
// for what it must show.

#include "Laborhilfe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

namespace {

QString Ordner() {
    const QString o = QDir::temp().filePath("slit_lab_ansichten");
    QDir().mkpath(o);
    return o;
}

void Speichern(const TLabor& l, const QString& name) {
    // Little compression: the pictures are for a look, written quickly.
    l.bild->Bild().save(QDir(Ordner()).filePath(name + ".png"), "PNG", 90);
}

// Number of picture pixels with colour c.
int Anzahl(const QImage& b, QRgb c) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
        const auto* z = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x)
            n += (z[x] & 0xffffff) == (c & 0xffffff);
    }
    return n;
}

// Pixels that are hit dots: red 255, green = blue below 255.
int Trefferpunkte(const QImage& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
        const auto* z = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x)
            n += qRed(z[x]) == 255 && qGreen(z[x]) == qBlue(z[x]) && qGreen(z[x]) < 200 &&
                 qGreen(z[x]) % 32 == 15;
    }
    return n;
}

struct TAnsicht {
    const char* name;
    int standard; // 1..4, or 0 for a free view (turned away from view 3)
    int z, x;     // angles of a free view
    // What the picture must show: the source body, the aperture plate, hit dots.
    bool quelle, blende, treffer;
};

// Free views keep the centre of view 3, as after turning from the start view; at some angles
// a component is hidden behind another or lies outside the picture.
const TAnsicht Alle_Ansichten[] = {
    {"vorn", 1, 0, 0, false, false, true},
    {"oben", 2, 0, 0, true, true, true},
    {"norm", 3, 0, 0, true, true, true},
    {"hinten", 4, 0, 0, true, true, true},
    {"frei_m60_25", 0, -60, 25, false, true, true},
    {"frei_m120_20", 0, -120, 20, false, true, true},
    {"frei_30_15", 0, 30, 15, true, true, true},
    {"frei_90_5", 0, 90, 5, true, true, true},
    {"frei_170_40", 0, 170, 40, false, true, true},
    {"frei_m10_60", 0, -10, 60, true, true, true},
    {"frei_m150_10", 0, -150, 10, true, true, true},
    {"frei_60_70", 0, 60, 70, false, true, true},
};

class Ansichten : public testing::TestWithParam<TAnsicht> {};

// The lamp on (so its flashes are part of the picture), then the view of the case.
void Aufstellen(TLabor& l, const TAnsicht& a) {
    l.lab->Lampe.Schalten(true);
    if (a.standard)
        l.Ansicht(a.standard);
    else
        l.Frei(a.z, a.x);
}

TEST_P(Ansichten, ZeigenWasVonDortZuSehenIst) {
    const TAnsicht& a = GetParam();
    TLabor l;
    Aufstellen(l, a);
    l.Feuern(3000);
    Speichern(l, QString("ansicht_") + a.name);
    const QImage& b = l.bild->Bild();
    EXPECT_GT(Anzahl(b, qRgb(128, 128, 128)), 200) << "bench";
    EXPECT_EQ(Anzahl(b, qRgb(200, 5, 5)) > 20, a.quelle) << "source";
    EXPECT_EQ(Anzahl(b, qRgb(32, 32, 32)) > 200, a.blende) << "aperture";
    EXPECT_EQ(Trefferpunkte(b) > 100, a.treffer) << "hits";
    // Nothing of a flash is left behind: no pure red (hit flash) in the picture.
    EXPECT_EQ(Anzahl(b, qRgb(255, 0, 0)), 0);
}

// Firing tick by tick paints only the new dots and the components in front of the screen; the
// picture must then be the one a full redraw gives.
TEST_P(Ansichten, EinzelschuesseErgebenDasselbeBildWieNeuzeichnen) {
    const TAnsicht& a = GetParam();
    TLabor l;
    Aufstellen(l, a);
    for (int i = 0; i < 60; ++i)
        l.lab->Versuch.Schuss();
    const QImage nach_schuessen = l.bild->Bild().copy();
    l.lab->Labor.Alles_zeichnen();
    const bool gleich = nach_schuessen == l.bild->Bild();
    if (!gleich)
        nach_schuessen.save(QDir(Ordner()).filePath(QString("schuesse_") + a.name + ".png"));
    EXPECT_TRUE(gleich);
}

// The same for the ball gun, the spray can and the particle gun in a few views.
TEST(Einzelschuesse, JedesQuellmodellOhneRueckstaende) {
    for (int typ : {0, 1, 6}) {
        for (auto [z, x] : {std::pair{0, 0}, {-150, 10}, {60, 20}, {100, 5}, {-80, 40}}) {
            TLabor l;
            l.lab->Versuch.Teilchentyp_setzen(typ);
            if (z == 0)
                l.Ansicht(4);
            else
                l.Frei(z, x);
            for (int i = 0; i < 40; ++i)
                l.lab->Versuch.Schuss();
            const QImage nach_schuessen = l.bild->Bild().copy();
            l.lab->Labor.Alles_zeichnen();
            EXPECT_TRUE(nach_schuessen == l.bild->Bild())
                << "type " << typ << " view " << z << "/" << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Labor, Ansichten, testing::ValuesIn(Alle_Ansichten),
                         [](const auto& info) { return std::string(info.param.name); });

// Every particle type, with the lamp on where it can be used, at the start view.
struct TTyp {
    int typ;
    bool lampe;
};

class Teilchentypen : public testing::TestWithParam<TTyp> {};

TEST_P(Teilchentypen, ZeigenQuelleLampeUndTreffer) {
    const TTyp& t = GetParam();
    TLabor l;
    l.lab->Versuch.Teilchentyp_setzen(t.typ);
    if (t.lampe) l.lab->Lampe.Schalten(true);
    l.bild->Neu_aufbauen();
    l.Feuern(2000);
    Speichern(l, QString("typ%1%2").arg(t.typ).arg(t.lampe ? "_lampe" : ""));
    const QImage& b = l.bild->Bild();
    EXPECT_GT(Anzahl(b, qRgb(200, 5, 5)), 100) << "source body";
    // The lamp stands on the bench only for types 3..9; it glows in its light colour when on.
    const TFarbe licht = l.lab->Lampe.Lichtfarbe, grund = l.lab->Lampe.Grundfarbe;
    const bool verfuegbar = t.typ >= 3;
    EXPECT_EQ(Anzahl(b, qRgb(grund.r, grund.g, grund.b)) > 30, verfuegbar && !t.lampe);
    EXPECT_EQ(Anzahl(b, qRgb(licht.r, licht.g, licht.b)) > 30, verfuegbar && t.lampe);
    EXPECT_GT(Trefferpunkte(b), 300);
}

std::vector<TTyp> Alle_Typen() {
    std::vector<TTyp> v;
    for (int typ = 0; typ < 10; ++typ) {
        v.push_back({typ, false});
        v.push_back({typ, true});
    }
    return v;
}

INSTANTIATE_TEST_SUITE_P(Labor, Teilchentypen, testing::ValuesIn(Alle_Typen()),
                         [](const auto& info) {
                             return "Typ" + std::to_string(info.param.typ) +
                                    (info.param.lampe ? "_mit_Lampe" : "_ohne_Lampe");
                         });

// The display modes of the screen at the start view, saved for a look: the evaluation with the
// theory line, the theory shading behind the hits, and the photo strips.
TEST(Anzeigearten, AuswertungSchattierungUndFotostreifen) {
    TLabor l;
    Tschirm& s = l.lab->Schirm;
    l.Feuern(6000);
    s.Auswertung_setzen(true);
    s.Theorie_setzen(true);
    Speichern(l, "auswertung_mit_theorielinie");
    const QImage& b = l.bild->Bild();
    EXPECT_GT(Anzahl(b, qRgb(200, 15, 15)), 500) << "histogram";
    EXPECT_GT(Anzahl(b, qRgb(0, 0, 255)), 300) << "theory line";
    EXPECT_EQ(Trefferpunkte(b), 0) << "hits hidden";

    s.Auswertung_setzen(false);
    Speichern(l, "treffer_mit_schattierung");
    EXPECT_EQ(Anzahl(b, qRgb(200, 15, 15)), 0);
    // The shading is blue where the pattern is strong; the hits on it (AND) darken it.
    int blau = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb c = b.pixel(x, y);
            blau += qRed(c) == qGreen(c) && qBlue(c) > qRed(c) + 50;
        }
    EXPECT_GT(blau, 1000) << "shading";

    for (int k = 1; k <= 3; ++k)
        s.Foto_machen(k);
    l.lab->Versuch.Versuch_loeschen();
    l.Feuern(1500);
    s.Fotostreifen_setzen(true);
    Speichern(l, "fotostreifen");
    EXPECT_GT(Anzahl(b, qRgb(240, 240, 240)), 5000) << "photo background";
    EXPECT_GT(Trefferpunkte(b), 1000);
}

// One firing tick at the start view with the lamp, as the monitor shows it during the flashes.
TEST(Anzeigearten, BlitzeEinesSchusses) {
    TLabor l;
    l.lab->Lampe.Intensitaet_setzen(100);
    l.lab->Lampe.Schalten(true);
    l.Feuern(800);
    l.blitzbilder.clear();
    l.lab->Versuch.Schuss();
    ASSERT_EQ(l.blitzbilder.size(), 2u);
    l.blitzbilder[0].save(QDir(Ordner()).filePath("blitz_photon.png"));
    l.blitzbilder[1].save(QDir(Ordner()).filePath("blitz_treffer.png"));
    EXPECT_GT(Anzahl(l.blitzbilder[1], qRgb(255, 0, 0)), 40);
    EXPECT_GT(Anzahl(l.blitzbilder[0], qRgb(255, 255, 0)), 4) << "muzzle flash during the tick";
    EXPECT_EQ(Anzahl(l.bild->Bild(), qRgb(255, 255, 0)), 0) << "muzzle off after the tick";
}

} // namespace
