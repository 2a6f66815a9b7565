// klanggenerator: writes the laboratory's short sounds as WAV files (16-bit PCM, mono, 22050 Hz)
// into the folder given on the command line. The WAVs in this folder are its output and are
// packed into the program by ui/klaenge.qrc; a test runs the generator again and compares byte
// for byte, so a change here goes together with newly written WAVs:
//   build/slit_lab/klanggenerator slit_lab/sounds
//
// Every sound is a few lines of plain synthesis: sines with exponential decays, noise from a
// fixed linear congruential generator (so the output never depends on the C library's rand),
// one-pole filters. Amplitudes stay below 0.9 of full scale so nothing clips.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Abtastrate = 22050; // samples per second
constexpr double Pi = 3.14159265358979323846;

using TSignal = std::vector<double>; // samples in -1..1

// Noise in -1..1 from a 32-bit LCG (Numerical Recipes constants), seeded per sound.
class TRauschen {
public:
    explicit TRauschen(uint32_t saat) : zustand_(saat) {}
    double operator()() {
        zustand_ = zustand_ * 1664525u + 1013904223u;
        return static_cast<double>(zustand_ >> 8) / 8388608.0 - 1.0;
    }

private:
    uint32_t zustand_;
};

TSignal Stille(int ms) {
    return TSignal(static_cast<std::size_t>(Abtastrate * ms / 1000), 0.0);
}

double Zeit(std::size_t i) {
    return static_cast<double>(i) / Abtastrate;
}

// Adds a sine of frequency f (Hz), amplitude a, decaying with time constant tau (s), starting at
// t0 (s) and lasting until the end; a 2 ms attack avoids a click at the start.
void Ton(TSignal& s, double f, double a, double tau, double t0) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Zeit(i) - t0;
        if (t < 0)
            continue;
        const double anstieg = std::min(1.0, t / 0.002);
        s[i] += a * anstieg * std::exp(-t / tau) * std::sin(2 * Pi * f * t);
    }
}

// Fades the last ms milliseconds linearly to zero, so a clip never ends on a jump.
void Ausblenden(TSignal& s, int ms) {
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(Abtastrate * ms / 1000));
    for (std::size_t k = 0; k < n; ++k)
        s[s.size() - 1 - k] *= static_cast<double>(k) / static_cast<double>(n);
}

// A steady tone with 5 ms soft edges (the two system beeps and the refusal beep).
TSignal Piepton(double f, int ms, double a) {
    TSignal s = Stille(ms);
    const std::size_t rand = Abtastrate * 5 / 1000;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double h = 1.0;
        if (i < rand)
            h = static_cast<double>(i) / rand;
        if (s.size() - 1 - i < rand)
            h = static_cast<double>(s.size() - 1 - i) / rand;
        s[i] = a * h * std::sin(2 * Pi * f * Zeit(i));
    }
    return s;
}

// A mechanical click at t0: a burst of noise and a short resonance of frequency f.
void Klick(TSignal& s, double t0, double f, double a, uint32_t saat) {
    TRauschen r(saat);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Zeit(i) - t0;
        if (t < 0)
            continue;
        s[i] += a * 0.6 * r() * std::exp(-t / 0.0015);
    }
    Ton(s, f, a * 0.5, 0.012, t0);
}

// Noise whose loudness follows huelle(t) and whose brightness follows glatt(t) (one-pole low
// pass coefficient 0..1: small values are dull, 1 passes everything).
TSignal Gefiltertes_Rauschen(int ms, uint32_t saat, const std::function<double(double)>& huelle,
                             const std::function<double(double)>& glatt) {
    TSignal s = Stille(ms);
    TRauschen r(saat);
    double y = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Zeit(i);
        y += glatt(t) * (r() - y);
        s[i] = huelle(t) * y;
    }
    return s;
}

// Scales the clip so its largest sample is spitze (filtered noise has no predictable peak).
void Auf_Spitze(TSignal& s, double spitze) {
    double groesste = 0;
    for (double x : s)
        groesste = std::max(groesste, std::abs(x));
    if (groesste > 0)
        for (double& x : s)
            x *= spitze / groesste;
}

double Glocke(double t, double mitte, double breite) {
    const double x = (t - mitte) / breite;
    return std::exp(-x * x);
}

// --- the sounds ----------------------------------------------------------------------------------

TSignal Beep() { // a refused action
    TSignal s = Piepton(880, 140, 0.45);
    Ausblenden(s, 10);
    return s;
}

TSignal Blaettern() { // the assistant turns a page: a soft swish, brighter in the middle
    TSignal s = Gefiltertes_Rauschen(
        220, 11, [](double t) { return 1.6 * Glocke(t, 0.09, 0.045); },
        [](double t) { return 0.15 + 0.5 * Glocke(t, 0.1, 0.05); });
    Auf_Spitze(s, 0.5);
    Ausblenden(s, 20);
    return s;
}

TSignal Dreh() { // the view turns: a whoosh that swells and sweeps up and down
    TSignal s = Gefiltertes_Rauschen(
        380, 23, [](double t) { return 2.2 * Glocke(t, 0.17, 0.09); },
        [](double t) { return 0.04 + 0.18 * Glocke(t, 0.2, 0.1); });
    Auf_Spitze(s, 0.6);
    Ausblenden(s, 30);
    return s;
}

TSignal Radierer() { // a photo is rubbed out: scratchy strokes at 14 per second
    TSignal s = Gefiltertes_Rauschen(
        320, 37,
        [](double t) {
            const double strich = 0.5 + 0.5 * std::sin(2 * Pi * 14 * t);
            return 0.9 * strich * strich * std::min(1.0, t / 0.02);
        },
        [](double) { return 0.55; });
    Auf_Spitze(s, 0.55);
    Ausblenden(s, 40);
    return s;
}

TSignal Foto() { // camera shutter: opening click, a little hiss, closing click
    TSignal s = Stille(230);
    Klick(s, 0.0, 2400, 0.8, 41);
    TRauschen r(43);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Zeit(i);
        if (t > 0.01 && t < 0.12)
            s[i] += 0.08 * r() * std::sin(Pi * (t - 0.01) / 0.11);
    }
    Klick(s, 0.12, 1700, 0.7, 47);
    Ausblenden(s, 15);
    return s;
}

TSignal Schalter(double f_hoch, double f_tief, uint32_t saat) { // a power switch
    TSignal s = Stille(150);
    Klick(s, 0.0, f_hoch, 0.8, saat);
    Ton(s, f_tief, 0.35, 0.03, 0.004); // the body of the switch
    Klick(s, 0.045, f_hoch * 0.8, 0.35, saat + 1);
    Ausblenden(s, 15);
    return s;
}

TSignal Qclick() { // one hit on the screen: a dry tick
    TSignal s = Stille(25);
    Klick(s, 0.0, 3200, 0.7, 53);
    Ausblenden(s, 8);
    return s;
}

TSignal Qclick1() { // Speed mode, played in a loop: the crackle of many hits
    TSignal s = Stille(240);
    TRauschen r(59);
    double t = 0.003;
    uint32_t saat = 61;
    while (t < 0.225) {
        Klick(s, t, 2600 + 1200 * (r() + 1) / 2, 0.35 + 0.2 * (r() + 1) / 2, saat++);
        t += 0.008 + 0.014 * (r() + 1) / 2;
    }
    Ausblenden(s, 12); // the loop restarts on silence, no seam
    return s;
}

TSignal Spalt() { // a slit slides open or shut: a short scrape with a falling ring
    TSignal s = Gefiltertes_Rauschen(
        160, 67, [](double t) { return 0.7 * Glocke(t, 0.05, 0.035); },
        [](double) { return 0.35; });
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Zeit(i);
        const double f = 1400 - 2500 * t; // the phase of a linear sweep 1400 -> 1000 Hz
        s[i] += 0.25 * std::exp(-t / 0.06) * std::sin(2 * Pi * f * t) * std::min(1.0, t / 0.003);
    }
    Ausblenden(s, 15);
    return s;
}

TSignal Voll() { // the screen is full: a rising chime C6 E6 G6 C7
    TSignal s = Stille(480);
    const double noten[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int k = 0; k < 4; ++k) {
        Ton(s, noten[k], 0.22, 0.12, 0.07 * k);
        Ton(s, 2 * noten[k], 0.05, 0.05, 0.07 * k); // a touch of brightness
    }
    Ausblenden(s, 40);
    return s;
}

// --- WAV file --------------------------------------------------------------------------------------

void Wort16(std::string& b, uint16_t w) {
    b += static_cast<char>(w & 0xff);
    b += static_cast<char>(w >> 8);
}
void Wort32(std::string& b, uint32_t w) {
    Wort16(b, static_cast<uint16_t>(w & 0xffff));
    Wort16(b, static_cast<uint16_t>(w >> 16));
}

// The 44-byte canonical header (RIFF, "fmt " chunk of 16 bytes, "data") and the samples.
std::string Wav(const TSignal& s) {
    const uint32_t datenbytes = static_cast<uint32_t>(s.size() * 2);
    std::string b;
    b += "RIFF";
    Wort32(b, 36 + datenbytes);
    b += "WAVEfmt ";
    Wort32(b, 16);
    Wort16(b, 1); // PCM
    Wort16(b, 1); // mono
    Wort32(b, Abtastrate);
    Wort32(b, Abtastrate * 2); // bytes per second
    Wort16(b, 2);              // bytes per frame
    Wort16(b, 16);             // bits per sample
    b += "data";
    Wort32(b, datenbytes);
    for (double x : s) {
        const double begrenzt = std::max(-1.0, std::min(1.0, x));
        Wort16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(begrenzt * 32767))));
    }
    return b;
}

struct TKlang {
    const char* Datei;
    TSignal (*Erzeugen)();
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Zielordner>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path ziel = argv[1];
    const TKlang klaenge[] = {
        {"beep.wav", Beep},
        {"blaetter.wav", Blaettern},
        {"Dreh.wav", Dreh},
        {"eraser.wav", Radierer},
        {"foto.wav", Foto},
        {"Pswitch2.wav", [] { return Schalter(2900, 180, 71); }},
        {"pswitch3.wav", [] { return Schalter(3600, 240, 73); }},
        {"Qclick.wav", Qclick},
        {"Qclick1.wav", Qclick1},
        {"spalt.wav", Spalt},
        {"voll.wav", Voll},
        {"piep700.wav", [] { return Piepton(700, 200, 0.4); }},
        {"piep500.wav", [] { return Piepton(500, 200, 0.4); }},
    };
    for (const TKlang& k : klaenge) {
        std::ofstream aus(ziel / k.Datei, std::ios::binary | std::ios::trunc);
        const std::string daten = Wav(k.Erzeugen());
        aus.write(daten.data(), static_cast<std::streamsize>(daten.size()));
        if (!aus) {
            std::fprintf(stderr, "%s: kann nicht geschrieben werden\n", (ziel / k.Datei).c_str());
            return 1;
        }
    }
    return 0;
}
