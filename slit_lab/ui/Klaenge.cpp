/*
 * Reads PCM WAV data from the compiled-in resources and plays the clips in three ways.
 * QSoundEffect objects, cached per canonical name in effekte_, play once or in a loop. A
 * QAudioSink plays a whole clip while the thread waits for its length. Every public call first
 * maps a name through Kanonisch. Spielen, Schleife and Bis_zum_Ende_spielen end the running loop
 * recorded in schleife_ before starting their own clip. The wait function and the table of clip
 * lengths are static, so they are shared by every TKlaenge object.
 */
#include "ui/Klaenge.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <thread>

// The resources live in this static library; referencing them keeps the linker from dropping
// them. Outside any namespace, as the macro requires.
static void Klangressourcen_einbinden() {
    // The static local runs Q_INIT_RESOURCE once per process, however often the constructor and
    // Dauer_ms call this function.
    static const bool eingebunden = [] {
        Q_INIT_RESOURCE(klaenge);
        return true;
    }();
    (void)eingebunden;
}

namespace {

// The eleven clips as the program names them, then the two beeps.
const char* const Klangnamen[] = {"beep",     "blaetter", "Dreh",    "eraser",
                                  "foto",     "Pswitch2", "pswitch3", "Qclick",
                                  "Qclick1",  "spalt",    "voll"};
// Kanonisch and Effekt accept these beep names as well, but Namen does not list them.
const char* const Piepnamen[] = {"piep700", "piep500"};

// Reads little-endian; the four bytes from pos must lie inside d, which Wav_lesen checks before
// each call. b[3] is widened first so that shifting it by 24 cannot reach the sign bit of an int.
uint32_t Lesen32(const QByteArray& d, qsizetype pos) {
    const auto* b = reinterpret_cast<const unsigned char*>(d.constData()) + pos;
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
uint16_t Lesen16(const QByteArray& d, qsizetype pos) {
    const auto* b = reinterpret_cast<const unsigned char*>(d.constData()) + pos;
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

// A function-local static, so one wait function serves all TKlaenge objects; an empty one means
// sleeping.
std::function<void(int)>& Wartefunktion() {
    static std::function<void(int)> warten;
    return warten;
}

void Schlafen(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

int TWavdaten::Dauer_ms() const {
    // Example: 22050 Hz, mono, 16 bit gives 44100 bytes per second, so 8820 data bytes last 200
    // ms.
    const qint64 bytes_pro_sekunde = static_cast<qint64>(Abtastrate) * Kanaele * (Bits / 8);
    // A default-built TWavdaten has all fields 0; returning 0 avoids dividing by zero.
    if (bytes_pro_sekunde <= 0)
        return 0;
    return static_cast<int>(Daten.size() * 1000 / bytes_pro_sekunde);
}

std::optional<TWavdaten> Wav_lesen(const QByteArray& datei) {
    // Twelve bytes are the smallest RIFF header: "RIFF", the 32-bit size, "WAVE". That size field
    // itself is not checked.
    if (datei.size() < 12 || !datei.startsWith("RIFF") || datei.mid(8, 4) != "WAVE")
        return std::nullopt;
    TWavdaten w;
    bool format_gelesen = false;
    bool daten_gelesen = false;
    qsizetype pos = 12;
    // Only a complete 8-byte chunk header is read; a shorter tail after the last chunk is ignored.
    while (pos + 8 <= datei.size()) {
        const QByteArray kennung = datei.mid(pos, 4);
        // Widened to 64 bits, so a size near 4 GiB compares with the remaining length without
        // wrapping.
        const qint64 groesse = Lesen32(datei, pos + 4);
        const qsizetype inhalt = pos + 8;
        if (groesse > datei.size() - inhalt)
            return std::nullopt; // the chunk claims more than the file holds
        if (kennung == "fmt ") {
            if (groesse < 16 || Lesen16(datei, inhalt) != 1) // 1 = PCM
                return std::nullopt;
            // Channels are at +2, the rate at +4 and bits per sample at +14. The byte rate and
            // block alignment are not read; the frame size comes from Kanaele and Bits instead.
            w.Kanaele = Lesen16(datei, inhalt + 2);
            w.Abtastrate = static_cast<int>(Lesen32(datei, inhalt + 4));
            w.Bits = Lesen16(datei, inhalt + 14);
            if (w.Kanaele < 1 || w.Abtastrate < 1 || w.Abtastrate > 384000 ||
                (w.Bits != 8 && w.Bits != 16 && w.Bits != 24 && w.Bits != 32))
                return std::nullopt;
            format_gelesen = true;
        } else if (kennung == "data") {
            // If a file has several "data" or "fmt " chunks, the last one of each kind wins.
            w.Daten = datei.mid(inhalt, groesse);
            daten_gelesen = true;
        }
        // Example: a chunk of 7 bytes at pos 12 puts the next header at 12 + 8 + 7 + 1 = 28. A pos
        // past the end simply ends the loop.
        pos = inhalt + groesse + (groesse & 1); // chunks are padded to even sizes
    }
    if (!format_gelesen || !daten_gelesen)
        return std::nullopt;
    // The frame size is at least 1 after the checks above. Example: stereo 16 bit has 4-byte
    // frames, so 4402 data bytes are refused. This check runs after the loop, so "fmt " may also
    // follow "data".
    if (w.Daten.size() % (w.Kanaele * (w.Bits / 8)) != 0)
        return std::nullopt; // a partial frame at the end
    return w;
}

TKlaenge::TKlaenge(QObject* eltern) : QObject(eltern) {
    Klangressourcen_einbinden();
    // Without an output device no effect is ever created, because Effekt returns nullptr from then
    // on.
    ausgabe_ = !QMediaDevices::defaultAudioOutput().isNull();
    if (!ausgabe_)
        return;
    // Loading a clip takes a moment in the background; loaded now, the first click sounds at
    // once and Bis_zum_Ende_spielen never meets a clip that is still loading.
    for (const char* n : Klangnamen)
        Effekt(QString::fromLatin1(n));
    for (const char* n : Piepnamen)
        Effekt(QString::fromLatin1(n));
}

TKlaenge::~TKlaenge() = default;

QStringList TKlaenge::Namen() {
    QStringList namen;
    for (const char* n : Klangnamen)
        namen << QString::fromLatin1(n);
    return namen;
}

// Clip names are searched before beep names. The result is the spelling from the tables, not the
// caller's.
QString TKlaenge::Kanonisch(const QString& name) {
    for (const char* n : Klangnamen)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(n);
    for (const char* n : Piepnamen)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(n);
    return {};
}

QString TKlaenge::Ressource(const QString& name) {
    const QString k = Kanonisch(name);
    // Example: "dreh" gives ":/klaenge/Dreh.wav".
    return k.isEmpty() ? QString() : QStringLiteral(":/klaenge/%1.wav").arg(k);
}

int TKlaenge::Dauer_ms(const QString& name) {
    Klangressourcen_einbinden();
    // An unreadable or refused clip is also stored, as 0, so it is not read again.
    static std::map<QString, int> dauern; // read once per clip
    const QString k = Kanonisch(name);
    if (k.isEmpty())
        return 0;
    auto it = dauern.find(k);
    if (it == dauern.end()) {
        QFile f(Ressource(k));
        int ms = 0;
        if (f.open(QIODevice::ReadOnly))
            if (const auto w = Wav_lesen(f.readAll()))
                ms = w->Dauer_ms();
        it = dauern.emplace(k, ms).first;
    }
    return it->second;
}

void TKlaenge::setzeWartefunktion(std::function<void(int ms)> warten) {
    Wartefunktion() = std::move(warten);
}

QSoundEffect* TKlaenge::Effekt(const QString& kanonisch) {
    if (!ausgabe_ || kanonisch.isEmpty())
        return nullptr;
    // operator[] inserts an empty pointer on the first lookup; the effect is then created and
    // lives as long as this object.
    auto& e = effekte_[kanonisch];
    if (!e) {
        e = std::make_unique<QSoundEffect>();
        e->setSource(QUrl(QStringLiteral("qrc") + Ressource(kanonisch)));
    }
    return e.get();
}

void TKlaenge::Schleife_beenden() {
    if (schleife_.isEmpty())
        return;
    if (QSoundEffect* e = Effekt(schleife_)) {
        e->stop();
        // The loop count goes back to 1, so a later play that does not set it, as in Piepen,
        // sounds once.
        e->setLoopCount(1);
    }
    schleife_.clear();
}

void TKlaenge::Spielen(const QString& name) {
    // The loop ends even for an unknown name. Schleife, in contrast, checks the name first and
    // keeps the current loop on an unknown name.
    Schleife_beenden();
    const QString k = Kanonisch(name);
    if (k.isEmpty())
        return;
    letzter_ = k;
    if (QSoundEffect* e = Effekt(k)) {
        e->setLoopCount(1);
        e->play(); // restarts a clip that is still playing
    }
}

void TKlaenge::Schleife(const QString& name) {
    const QString k = Kanonisch(name);
    if (k.isEmpty())
        return;
    Schleife_beenden();
    letzter_ = k;
    schleife_ = k;
    if (QSoundEffect* e = Effekt(k)) {
        e->setLoopCount(QSoundEffect::Infinite);
        e->play();
    }
}

void TKlaenge::Piepen(int hertz) {
    // The beeps are the loudspeaker's, not the wave player's: a running loop goes on.
    QString k;
    // Only 700 and 500 are known; any other value leaves letzter_ unchanged.
    if (hertz == 700)
        k = QStringLiteral("piep700");
    else if (hertz == 500)
        k = QStringLiteral("piep500");
    else
        return;
    letzter_ = k;
    if (QSoundEffect* e = Effekt(k))
        e->play();
}

void TKlaenge::Bis_zum_Ende_spielen(const QString& name) {
    Schleife_beenden();
    const QString k = Kanonisch(name);
    if (k.isEmpty())
        return;
    letzter_ = k;
    // The length is taken even without audio output, so the wait below is the same with and
    // without a device.
    const int ms = Dauer_ms(k);
    // Dropping the previous sink stops whatever tail of it is still playing.
    sink_.reset();
    if (ausgabe_) {
        QFile f(Ressource(k));
        std::optional<TWavdaten> w;
        if (f.open(QIODevice::ReadOnly))
            w = Wav_lesen(f.readAll());
        // Only 16-bit clips go to the sink; a clip of another width stays silent but still takes
        // its time.
        if (w && w->Bits == 16) {
            QAudioFormat format;
            format.setSampleRate(w->Abtastrate);
            format.setChannelCount(w->Kanaele);
            format.setSampleFormat(QAudioFormat::Int16);
            // A buffer as large as the clip: the push below hands over all of it at once, so the
            // audio server plays it while this thread sleeps.
            sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
            sink_->setBufferSize(w->Daten.size());
            if (QIODevice* aus = sink_->start())
                aus->write(w->Daten);
        }
    }
    // An unknown name has already returned above and does not wait at all.
    if (Wartefunktion())
        Wartefunktion()(ms);
    else
        Schlafen(ms);
}
