// Button pictures: the states must be told apart at a glance.

#include "ui/Glyphen.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

using Glyphen::LaserZustand;

// Pixels that are clearly red (the beam and the lit lamp).
int RotePixel(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = QColor::fromRgba(bild.pixel(x, y));
            if (c.alpha() > 128 && c.red() > 180 && c.green() < 120 && c.blue() < 120) ++n;
        }
    return n;
}

// Pixels with a visible colour (not grey).
int BuntePixel(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = QColor::fromRgba(bild.pixel(x, y));
            if (c.alpha() > 0 && c.hsvSaturation() > 60) ++n;
        }
    return n;
}

TEST(Glyphen, LaserZeigtSeinenZustand) {
    const QImage aus = Glyphen::Laser(LaserZustand::Aus);
    const QImage ein = Glyphen::Laser(LaserZustand::Ein);
    const QImage gedrueckt = Glyphen::Laser(LaserZustand::Gedrueckt);
    const QImage gesperrt = Glyphen::Laser(LaserZustand::Gesperrt);
    EXPECT_EQ(ein.size(), QSize(Glyphen::LaserBreite, Glyphen::LaserHoehe));
    // Off: no beam, so nothing red right of the laser body.
    EXPECT_EQ(RotePixel(aus.copy(50, 0, Glyphen::LaserBreite - 50, Glyphen::LaserHoehe)), 0);
    // On: a red beam to the right edge.
    EXPECT_GT(RotePixel(ein.copy(50, 0, Glyphen::LaserBreite - 50, Glyphen::LaserHoehe)), 10);
    EXPECT_NE(gedrueckt, aus);
    EXPECT_NE(gedrueckt, ein);
    // Disabled: grey only.
    EXPECT_EQ(BuntePixel(gesperrt), 0);
}

TEST(Glyphen, PfeileZeigenRichtungUndSperre) {
    for (bool hoch : {false, true}) {
        const QImage frei = Glyphen::Pfeil(hoch, false);
        const QImage grau = Glyphen::Pfeil(hoch, true);
        EXPECT_GT(BuntePixel(frei), 100) << hoch;
        EXPECT_EQ(BuntePixel(grau), 0) << hoch;
        // The pointed end is where the arrow points: the first painted row from the top is
        // narrower than the last one for up, wider for down (the blunt end of the shaft).
        const auto breite = [&](int y) {
            int n = 0;
            for (int x = 0; x < frei.width(); ++x)
                if (qAlpha(frei.pixel(x, y)) > 128) ++n;
            return n;
        };
        int erste = 0;
        while (erste < frei.height() && breite(erste) == 0)
            ++erste;
        int letzte = frei.height() - 1;
        while (letzte > 0 && breite(letzte) == 0)
            --letzte;
        ASSERT_LT(erste, letzte);
        if (hoch)
            EXPECT_LT(breite(erste), breite(letzte));
        else
            EXPECT_GT(breite(erste), breite(letzte));
    }
}

TEST(Glyphen, IconsHabenBildFuerJedenZustand) {
    const QIcon laser = Glyphen::LaserIcon();
    const QSize groesse(Glyphen::LaserBreite, Glyphen::LaserHoehe);
    const QImage aus = laser.pixmap(groesse, QIcon::Normal, QIcon::Off).toImage();
    const QImage ein = laser.pixmap(groesse, QIcon::Normal, QIcon::On).toImage();
    EXPECT_NE(aus, ein);
    const QIcon runter = Glyphen::PfeilIcon(false);
    const QSize pfeil(Glyphen::PfeilBreite, Glyphen::PfeilHoehe);
    EXPECT_NE(runter.pixmap(pfeil, QIcon::Normal).toImage(),
              runter.pixmap(pfeil, QIcon::Disabled).toImage());
}

// A focused button draws its icon in the Active mode (and a selected one in Selected): an
// unchecked laser button shows the picture without a beam in every enabled mode, the pressed
// icon the pressed picture in both states.
TEST(Glyphen, LaserIconZeigtGedruecktNurAufVerlangen) {
    const QSize groesse(Glyphen::LaserBreite, Glyphen::LaserHoehe);
    const auto bild = [&](const QIcon& icon, QIcon::Mode modus, QIcon::State zustand) {
        return icon.pixmap(groesse, modus, zustand)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    struct TFall {
        bool gedrueckt;
        QIcon::State zustand;
        LaserZustand erwartet;
    };
    const TFall faelle[] = {{false, QIcon::Off, LaserZustand::Aus},
                            {false, QIcon::On, LaserZustand::Ein},
                            {true, QIcon::Off, LaserZustand::Gedrueckt},
                            {true, QIcon::On, LaserZustand::Gedrueckt}};
    for (const TFall& f : faelle) {
        const QIcon icon = Glyphen::LaserIcon(f.gedrueckt);
        for (QIcon::Mode modus : {QIcon::Normal, QIcon::Active, QIcon::Selected})
            EXPECT_TRUE(bild(icon, modus, f.zustand) == Glyphen::Laser(f.erwartet))
                << f.gedrueckt << " " << f.zustand << " " << modus;
        EXPECT_TRUE(bild(icon, QIcon::Disabled, f.zustand) ==
                    Glyphen::Laser(LaserZustand::Gesperrt));
    }
    // No beam right of the laser body in any picture of the switched-off button.
    const QIcon icon = Glyphen::LaserIcon();
    for (QIcon::Mode modus : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
        const QImage aus = bild(icon, modus, QIcon::Off);
        EXPECT_EQ(RotePixel(aus.copy(50, 0, Glyphen::LaserBreite - 50, Glyphen::LaserHoehe)), 0)
            << modus;
    }
}

} // namespace
