// Writing a picture as PNG: the file holds the picture pixel for pixel, or a German message says
// why not.

#include "drawing/Bilddatei.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

using namespace laser;

namespace {

QImage Probebild() {
    QImage b(31, 17, QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixel(x, y, qRgb(8 * x, 15 * y, (x * y) % 256));
    return b;
}

TEST(Bilddatei, PngGleichDemBildAuchOhnePngEndung) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QImage bild = Probebild();
    for (const QString& name : {QStringLiteral("schirm.png"), QStringLiteral("schirm.bild")}) {
        const QString pfad = ordner.filePath(name);
        QString meldung;
        ASSERT_TRUE(BildSpeichern(bild, pfad, &meldung)) << meldung.toStdString();
        EXPECT_TRUE(meldung.isEmpty());
        QImageReader leser(pfad);
        EXPECT_EQ(leser.format(), QByteArray("png"));
        const QImage gelesen = leser.read().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(gelesen, bild);
    }
}

TEST(Bilddatei, MeldungWennDieDateiNichtGeschriebenWerdenKann) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile datei(ordner.filePath("notiz.txt"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    // /proc takes no new files, not even from root (a read-only folder would not stop root).
    const struct {
        QString pfad;
        const char* grund;
    } faelle[] = {
        {ordner.filePath("fehlt/schirm.png"), "gibt es nicht"},
        {ordner.filePath("notiz.txt/schirm.png"), "gibt es nicht"},
        {ordner.path(), "steht ein Ordner"},
        {QString(), "kein Dateiname"},
        {QStringLiteral("/proc/laser_slit_schirm.png"), "schreiben"},
    };
    for (const auto& f : faelle) {
        QString meldung;
        EXPECT_FALSE(BildSpeichern(Probebild(), f.pfad, &meldung)) << f.pfad.toStdString();
        EXPECT_TRUE(meldung.startsWith("Das Bild konnte nicht als")) << meldung.toStdString();
        EXPECT_TRUE(meldung.contains(f.grund)) << meldung.toStdString();
        if (!f.pfad.isEmpty()) {
            EXPECT_TRUE(meldung.contains(QDir::toNativeSeparators(f.pfad)));
        }
    }
    EXPECT_FALSE(BildSpeichern(QImage(), ordner.filePath("leer.png")));
    EXPECT_FALSE(QFile::exists(ordner.filePath("leer.png")));
}

} // namespace
