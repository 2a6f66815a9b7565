// The sound files: the committed WAVs are exactly what the generator writes, every clip is a
// valid PCM WAV of the laboratory's format and of a plausible length, and the WAV reader refuses
// damaged files without reading past their end.

#include "ui/Klaenge.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Alle_Klaenge() {
    return TKlaenge::Namen() << QStringLiteral("piep700") << QStringLiteral("piep500");
}

TEST(KlaengeDateien, GeneratorSchreibtDieEingechecktenDateienByteFuerByte) {
    QTemporaryDir ziel;
    ASSERT_TRUE(ziel.isValid());
    QProcess generator;
    generator.start(QStringLiteral(SLIT_KLANGGENERATOR), {ziel.path()});
    ASSERT_TRUE(generator.waitForFinished(30000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QStringList geschrieben = QDir(ziel.path()).entryList({"*.wav"}, QDir::Files);
    EXPECT_EQ(geschrieben.size(), 13);
    for (const QString& name : Alle_Klaenge()) {
        const QByteArray neu = Lesen(ziel.filePath(name + ".wav"));
        const QByteArray eingecheckt = Lesen(QStringLiteral(SLIT_KLANGORDNER "/") + name + ".wav");
        ASSERT_FALSE(neu.isEmpty()) << name.toStdString();
        EXPECT_TRUE(neu == eingecheckt)
            << name.toStdString() << ": sounds/ is out of date, run klanggenerator slit_lab/sounds";
        // What the program packs is the committed file.
        EXPECT_TRUE(Lesen(TKlaenge::Ressource(name)) == eingecheckt) << name.toStdString();
    }
}

TEST(KlaengeDateien, GeneratorOhneZielordnerMeldetFehler) {
    QProcess generator;
    generator.start(QStringLiteral(SLIT_KLANGGENERATOR), {});
    ASSERT_TRUE(generator.waitForFinished(30000));
    EXPECT_EQ(generator.exitCode(), 2);
}

TEST(KlaengeDateien, JederKlangIstPcmMono22050HzMitPlausiblerLaenge) {
    struct TGrenzen {
        const char* Name;
        int Von_ms, Bis_ms;
    };
    // A hit tick must be short (one plays every 10 ms); the switches hold the program while
    // they play, so they stay short too; nothing lasts longer than half a second.
    const TGrenzen grenzen[] = {
        {"beep", 80, 300},     {"blaetter", 100, 400}, {"Dreh", 150, 500},
        {"eraser", 150, 500},  {"foto", 100, 400},     {"Pswitch2", 60, 250},
        {"pswitch3", 60, 250}, {"Qclick", 5, 40},      {"Qclick1", 100, 500},
        {"spalt", 80, 300},    {"voll", 200, 500},     {"piep700", 200, 200},
        {"piep500", 200, 200},
    };
    ASSERT_EQ(std::size(grenzen), static_cast<size_t>(Alle_Klaenge().size()));
    for (const TGrenzen& g : grenzen) {
        SCOPED_TRACE(g.Name);
        const QByteArray datei = Lesen(TKlaenge::Ressource(g.Name));
        ASSERT_FALSE(datei.isEmpty());
        const auto w = Wav_lesen(datei);
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(w->Abtastrate, 22050);
        EXPECT_EQ(w->Kanaele, 1);
        EXPECT_EQ(w->Bits, 16);
        EXPECT_EQ(datei.size(), 44 + w->Daten.size()); // the canonical header, nothing else
        EXPECT_GE(w->Dauer_ms(), g.Von_ms);
        EXPECT_LE(w->Dauer_ms(), g.Bis_ms);
        EXPECT_EQ(TKlaenge::Dauer_ms(g.Name), w->Dauer_ms());

        // Audible, not clipped, and ending on silence (no click when it stops or loops).
        const auto* s = reinterpret_cast<const int16_t*>(w->Daten.constData());
        const qsizetype n = w->Daten.size() / 2;
        int spitze = 0;
        for (qsizetype i = 0; i < n; ++i)
            spitze = std::max(spitze, std::abs(static_cast<int>(s[i])));
        EXPECT_GT(spitze, 3000);
        EXPECT_LT(spitze, 32000);
        EXPECT_LT(std::abs(static_cast<int>(s[n - 1])), 200);
    }
}

TEST(KlaengeDateien, PieptoeneHabenIhreFrequenz) {
    // Zero crossings per second = 2 * frequency.
    for (int hertz : {700, 500}) {
        const auto w = Wav_lesen(Lesen(TKlaenge::Ressource(QStringLiteral("piep%1").arg(hertz))));
        ASSERT_TRUE(w.has_value());
        const auto* s = reinterpret_cast<const int16_t*>(w->Daten.constData());
        const qsizetype n = w->Daten.size() / 2;
        int wechsel = 0;
        for (qsizetype i = 1; i < n; ++i)
            if ((s[i - 1] < 0) != (s[i] < 0))
                ++wechsel;
        EXPECT_NEAR(wechsel * 1000.0 / w->Dauer_ms() / 2, hertz, 10) << hertz;
    }
}

// A valid 16-bit mono file with n samples.
QByteArray Beispielwav(int n) {
    QByteArray d = Lesen(TKlaenge::Ressource(QStringLiteral("Qclick")));
    const auto w = Wav_lesen(d);
    d.truncate(44 + std::min<qsizetype>(2 * n, w->Daten.size()));
    const uint32_t daten = static_cast<uint32_t>(d.size() - 44);
    const uint32_t riff = 36 + daten;
    for (int k = 0; k < 4; ++k) {
        d[4 + k] = static_cast<char>((riff >> (8 * k)) & 0xff);
        d[40 + k] = static_cast<char>((daten >> (8 * k)) & 0xff);
    }
    return d;
}

TEST(KlaengeDateien, WavLeserWeistBeschaedigteDateienAb) {
    const QByteArray gut = Beispielwav(100);
    ASSERT_TRUE(Wav_lesen(gut).has_value());
    EXPECT_EQ(Wav_lesen(gut)->Daten.size(), 200);

    struct TFall {
        const char* Was;
        QByteArray Datei;
    };
    QByteArray zu_lang = gut;
    zu_lang[40] = static_cast<char>(0xff); // data chunk claims more than the file holds
    zu_lang[41] = static_cast<char>(0xff);
    QByteArray kein_pcm = gut;
    kein_pcm[20] = 3; // IEEE float
    QByteArray ohne_kanaele = gut;
    ohne_kanaele[22] = 0;
    QByteArray ungerade = gut;
    ungerade.chop(1); // half a sample at the end: chunk size no longer fits either
    const TFall faelle[] = {
        {"leer", QByteArray()},
        {"nur RIFF", QByteArray("RIFF")},
        {"kein WAVE", QByteArray("RIFF\x24\0\0\0AVI ", 12)},
        {"Kopf abgeschnitten", gut.left(30)},
        {"ohne Daten", gut.left(36)},
        {"Datenblock zu gross", zu_lang},
        {"nicht PCM", kein_pcm},
        {"null Kanaele", ohne_kanaele},
        {"abgeschnitten", ungerade},
        {"Muell", QByteArray(1000, '\xff')},
    };
    for (const TFall& f : faelle)
        EXPECT_FALSE(Wav_lesen(f.Datei).has_value()) << f.Was;
}

} // namespace
