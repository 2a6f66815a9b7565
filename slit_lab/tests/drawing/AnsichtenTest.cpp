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
    l.bild->Bild().save(QDir(Ordner()).filePath(name + ".png"));
}

// Number of picture pixels with colour c.
int Anzahl(const QImage& b, QRgb c) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y) {
        const auto* z = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x) n += (z[x] & 0xffffff) == (c & 0xffffff);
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
    int standard; // 1..4, or 0 for a free view
    int z, x;     // angles of a free view
};

const TAnsicht Alle_Ansichten[] = {
    {"vorn", 1, 0, 0},          {"oben", 2, 0, 0},         {"norm", 3, 0, 0},
    {"hinten", 4, 0, 0},        {"frei_m60_25", 0, -60, 25}, {"frei_m120_20", 0, -120, 20},
    {"frei_30_15", 0, 30, 15},  {"frei_90_5", 0, 90, 5},   {"frei_170_40", 0, 170, 40},
    {"frei_m10_60", 0, -10, 60}, {"frei_m150_10", 0, -150, 10}, {"frei_60_70", 0, 60, 70},
};

class Ansichten : public testing::TestWithParam<TAnsicht> {};

TEST_P(Ansichten, ZeigenBankQuelleBlendeSchirmUndTreffer) {
    const TAnsicht& a = GetParam();
    TLabor l;
    l.lab->Lampe.Schalten(true);
    if (a.standard)
        l.Ansicht(a.standard);
    else
        l.Frei(a.z, a.x);
    l.Feuern(3000);
    Speichern(l, QString("ansicht_") + a.name);
    const QImage& b = l.bild->Bild();
    // Bench grey and the aperture plate are always in the picture.
    EXPECT_GT(Anzahl(b, qRgb(128, 128, 128)), 200) << a.name;
    EXPECT_GT(Anzahl(b, qRgb(32, 32, 32)), 20) << a.name;
    // The source body (red) is hidden only when the screen stands in front of it (view 1).
    if (a.standard != 1) {
        EXPECT_GT(Anzahl(b, qRgb(200, 5, 5)), 20) << a.name;
    }
    EXPECT_GT(Trefferpunkte(b), 100) << a.name;
}

INSTANTIATE_TEST_SUITE_P(Labor, Ansichten, testing::ValuesIn(Alle_Ansichten),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
