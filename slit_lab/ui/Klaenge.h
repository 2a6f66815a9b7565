#pragma once
// The laboratory's sounds: eleven short wave clips ("beep", "blaetter", "Dreh", "eraser", "foto",
// "Pswitch2", "pswitch3", "Qclick", "Qclick1", "spalt", "voll") and the two system beeps (700 Hz
// and 500 Hz, 200 ms each). The clips are our own WAVs (16-bit PCM, mono, 22050 Hz), written by
// sounds/Klanggenerator.cpp and packed under the resource prefix /klaenge.
//
// Names are not case-sensitive ("dreh" plays "Dreh"); an unknown name plays nothing. Whether a
// sound is wanted at all (Labor.Sound_an) is decided by the caller.
//
// Three ways to play:
// - Spielen: once, in the background; it also ends a running loop (the Speed crackle "Qclick1"
//   stops when it is played once on release).
// - Schleife: over and over until the next Spielen.
// - Bis_zum_Ende_spielen: returns only when the clip is over (the power switches wait for their
//   click). It blocks the thread for the clip's length instead of running a local event loop, so
//   no timer tick or click can reach the model meanwhile. The whole clip is handed to the audio
//   server before the wait, so the sound does not depend on our thread.
// Without an audio device everything stays silent; Bis_zum_Ende_spielen still takes the clip's
// time, so the program behaves the same with and without sound hardware.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAudioSink;
class QSoundEffect;

// The content of a PCM WAV file: format and the bytes of its "data" chunk.
struct TWavdaten {
    int Abtastrate = 0; // samples per second
    int Kanaele = 0;
    int Bits = 0; // per sample
    QByteArray Daten;

    // Length in milliseconds (rounded down).
    int Dauer_ms() const;
};

// Reads a RIFF/WAVE file with a PCM "fmt " chunk. Chunks are walked with their sizes checked
// against the file, so a damaged or truncated file gives nullopt instead of reading past the end.
std::optional<TWavdaten> Wav_lesen(const QByteArray& datei);

class TKlaenge : public QObject {
    Q_OBJECT
public:
    explicit TKlaenge(QObject* eltern = nullptr);
    ~TKlaenge() override;

    // Once, in the background; ends a running loop.
    void Spielen(const QString& name);
    // In a loop until the next Spielen.
    void Schleife(const QString& name);
    // The system beep of 700 Hz (refusal) or 500 Hz (press in the ring of the view control),
    // 200 ms, in the background; a running loop goes on. Other frequencies play nothing.
    void Piepen(int hertz);
    // Plays the clip and returns when it has ended (see the top of this file).
    void Bis_zum_Ende_spielen(const QString& name);

    // The eleven clip names as the program spells them.
    static QStringList Namen();
    // Length of a clip (or "piep700" / "piep500") in milliseconds, 0 for an unknown name.
    static int Dauer_ms(const QString& name);
    // Resource path of a clip, empty for an unknown name.
    static QString Ressource(const QString& name);
    // How Bis_zum_Ende_spielen waits; tests put in a function that only records the time.
    // An empty function restores the real wait (sleeping the thread).
    static void setzeWartefunktion(std::function<void(int ms)> warten);

    // What is playing as far as we started it (for the windows' tests): the clip running in a
    // loop (empty when none), and the clip started last by any of the four calls.
    QString Schleifenklang() const { return schleife_; }
    QString Letzter_Klang() const { return letzter_; }

private:
    // The canonical spelling of a clip name, empty when unknown (also "piep700", "piep500").
    static QString Kanonisch(const QString& name);
    QSoundEffect* Effekt(const QString& kanonisch);
    void Schleife_beenden();

    std::map<QString, std::unique_ptr<QSoundEffect>> effekte_;
    QString schleife_;
    QString letzter_;
    // The sink of the last Bis_zum_Ende_spielen; kept until the next one so its tail plays out.
    std::unique_ptr<QAudioSink> sink_;
    // Whether the machine has an audio output; without one nothing is set up.
    bool ausgabe_ = false;
};
