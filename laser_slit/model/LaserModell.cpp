#include "model/LaserModell.h"

#include "model/Anzeigetexte.h"
#include "model/Konstanten.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace laser {

namespace {

// Line from (x0, y0) to (x1, y1) without its end point, as the pen of a canvas draws LineTo;
// the next segment starts there. Clipped to the picture.
void Linie(TBild& bild, int x0, int y0, int x1, int y1, TFarbe farbe) {
    const int dx = std::abs(x1 - x0);
    const int sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0);
    const int sy = y0 < y1 ? 1 : -1;
    int fehler = dx + dy;
    while (x0 != x1 || y0 != y1) {
        bild.SetzePixel(x0, y0, farbe);
        const int doppelt = 2 * fehler;
        if (doppelt >= dy) {
            fehler += dy;
            x0 += sx;
        }
        if (doppelt <= dx) {
            fehler += dx;
            y0 += sy;
        }
    }
}

// Parameters outside the ranges of the parameter dialog would divide by zero (slit width,
// scale, wavelength) or leave the screen; they are pulled into range.
void Begrenzen(TVariablen& v) {
    v.Spaltabstand = std::clamp(v.Spaltabstand, 30, 80);
    v.Spaltbreite = std::clamp(v.Spaltbreite, 2, 10);
    v.Schirmabstand = std::clamp(v.Schirmabstand, 200, 1000);
    v.Wellenlaenge = std::clamp(v.Wellenlaenge, 300, 800);
    v.PixelJeCm = std::clamp(v.PixelJeCm, 25, 75);
}

// How many protocol entries ahead the scattered pixels are requested from memory.
constexpr std::size_t Vorlauf = 16;

} // namespace

TLaserModell::TLaserModell() {
    kurvenpixel_.reserve(4 * SchirmBreite);
    BerechneVerteilung();
}

const TIntDef& TLaserModell::Eintrag() const {
    return Intensitaeten[std::size_t(std::clamp(Stufe, StufeMin, StufeMax))];
}

void TLaserModell::BerechneVerteilung() {
    Begrenzen(*this);
    const double L = Schirmabstand / 100.0;   // m
    const double lambda = Wellenlaenge / 1e9; // m
    const double k = std::numbers::pi / (lambda * L);
    const double d = Spaltabstand / 1e6; // m
    const double b = Spaltbreite / 1e6;  // m

    // Relative intensity I(i) of column i, I(0) = 1 without dividing by zero.
    auto intensitaet = [&](int i) {
        if (i == 0) return 1.0;
        const double x = i / (100.0 * PixelJeCm); // m on the screen
        const double u = k * x;
        const double a = std::cos(u * d) * std::sin(u * b) / (u * b);
        return a * a;
    };

    // Verteilung holds I(i) until the sum is known, then I(i) * Norm.
    double summe = 0;
    for (int i = -Halbbreite; i <= Halbbreite; ++i) {
        const double wert = intensitaet(i);
        Verteilung[std::size_t(i + Halbbreite)] = wert;
        summe += wert;
    }
    Norm = 1 / summe;
    for (double& wert : Verteilung)
        wert *= Norm;

    // Sampling table: column i appears trunc(Verteilung * 100000) times, so a uniform index
    // into the table picks i with probability proportional to its intensity.
    Trefferliste.clear();
    trefferspalten_.clear();
    for (int i = -Halbbreite; i <= Halbbreite; ++i) {
        const int anzahl = static_cast<int>(VerteilungBei(i) * 100000);
        Trefferliste.insert(Trefferliste.end(), std::size_t(anzahl), i);
        trefferspalten_.insert(trefferspalten_.end(), std::size_t(anzahl),
                               std::uint16_t(i + Halbbreite));
    }
    Listenlaenge = static_cast<int>(Trefferliste.size());

    ZeichneKurvenbild();
}

void TLaserModell::ZeichneKurvenbild() {
    Kurvenbild.Schwarz();
    int x = 0;
    int y = Kurvenzeile(-Halbbreite);
    Kurvenbild.SetzePixel(x, y, Gelb);
    for (int i = -Halbbreite + 1; i <= Halbbreite; ++i) {
        const int xn = i + Halbbreite;
        const int yn = Kurvenzeile(i);
        Linie(Kurvenbild, x, y, xn, yn, Gelb);
        x = xn;
        y = yn;
    }
    kurvenpixel_.clear();
    const std::uint32_t schwarz = TBild::Pixelwert(Schwarz);
    const std::uint32_t* p = Kurvenbild.Daten();
    for (int k = 0; k < TBild::Pixelzahl; ++k)
        if (p[k] != schwarz) kurvenpixel_.push_back(k);
}

TFarbe TLaserModell::SkaliereFarbe(TFarbe farbe, double f) {
    return TFarbe{static_cast<int>(farbe.r * f), static_cast<int>(farbe.g * f),
                  static_cast<int>(farbe.b * f)};
}

void TLaserModell::ZeichneFarbbild(double f) {
    // 1.15 lets the brightest fringes saturate.
    std::uint32_t* p = Farbbild.Daten();
    for (int i = -Halbbreite; i <= Halbbreite; ++i) {
        const double t = std::min(1.0, 1.15 * f * RelativeIntensitaet(i));
        p[i + Halbbreite] = TBild::Pixelwert(SkaliereFarbe(Laserfarbe, t));
    }
    for (int y = 1; y < SchirmHoehe; ++y)
        std::copy(p, p + SchirmBreite, p + std::size_t(y) * SchirmBreite);
}

void TLaserModell::ZeichneRauschbild() {
    const TIntDef& e = Eintrag();
    Rauschbild.Kopieren(Farbbild);
    for (int i = -Halbbreite; i <= Halbbreite; ++i) {
        const int x = i + Halbbreite;
        const TFarbe c = TBild::FarbeVon(Farbbild.Wert(x, 10));
        if (c.r <= e.Schwelle && c.g <= e.Schwelle && c.b <= e.Schwelle) continue;
        // A pixel is darkened with probability p = P * Basis^(-Faktor * Verteilung[i]): often
        // where photons are rare, seldom in the bright fringes.
        const double p =
            e.Trefferwahrscheinlichkeit * std::pow(e.Basis, -e.Faktor * VerteilungBei(i));
        const std::uint32_t dunkel = TBild::Pixelwert(SkaliereFarbe(c, e.Abdunklung));
        for (int y = 0; y < SchirmHoehe; ++y)
            if (Zufall.Reell() <= p) Rauschbild.Wert(x, y) = dunkel;
    }
}

void TLaserModell::ZeichnePhotonen(TBild& puffer) {
    ZeichnePhotonenIn(puffer, nullptr);
}

int TLaserModell::LesbareListenlaenge() const {
    // Listenlaenge and Trefferliste are public; never read beyond the list.
    return std::min(Listenlaenge, static_cast<int>(Trefferliste.size()));
}

bool TLaserModell::Treffer(int laenge, int& x, int& y) {
    int r = 0;
    Zufall.Ganzzahlpaar(laenge, SchirmHoehe, r, y);
    x = Trefferliste[std::size_t(r)] + Halbbreite;
    return x >= 0 && x < SchirmBreite;
}

void TLaserModell::ZeichnePhotonenIn(TBild& puffer, TProtokoll* protokoll,
                                     std::vector<TTrefferort>* orte) {
    const int laenge = LesbareListenlaenge();
    if (laenge <= 0) return;
    const int form = Fleckform;
    const std::uint32_t wert = TBild::Pixelwert(Fleckfarbe);
    // Box of a spot relative to its anchor: [links, rechts) x [links, rechts).
    int links = 0, rechts = 0;
    if (form == 1) {
        rechts = 1;
    } else if (form == 2) {
        rechts = 2;
    } else if (form >= 5 && form <= 15 && form % 2 == 1) {
        links = -(form - 1) / 2;
        rechts = (form - 1) / 2;
    }
    const std::size_t anfang = protokoll ? protokoll->size() : 0;
    for (int n = 0; n < ProSchub; ++n) {
        int x = 0, y = 0;
        if (!Treffer(laenge, x, y)) continue;
        if (orte) orte->push_back({x, y});
        if (form == 1) {
            puffer.Wert(x, y) = wert;
        } else if (form == 2) {
            puffer.Rechteck(x, y, x + 2, y + 2, Fleckfarbe);
        } else if (links < 0) {
            puffer.Ellipse(x + links, y + links, x + rechts, y + rechts, Fleckfarbe);
        }
        if (protokoll) {
            for (int yy = std::max(y + links, 0); yy < std::min(y + rechts, SchirmHoehe); ++yy)
                for (int xx = std::max(x + links, 0); xx < std::min(x + rechts, SchirmBreite); ++xx)
                    protokoll->push_back({std::uint32_t(yy * SchirmBreite + xx), 0});
        }
    }
    // The values as they stand after the whole batch: pixels of a spot's box outside its
    // circle stay black, which changes nothing in an OR.
    if (protokoll) {
        const std::uint32_t* p = puffer.Daten();
        for (std::size_t k = anfang; k < protokoll->size(); ++k)
            (*protokoll)[k].wert = p[(*protokoll)[k].stelle];
    }
}

void TLaserModell::ZeichneGedimmt(TBild& puffer) {
    ZeichneGedimmtIn(puffer, nullptr);
}

void TLaserModell::ZeichneGedimmtIn(TBild& puffer, TProtokoll* protokoll,
                                    std::vector<TTrefferort>* orte) {
    if (Listenlaenge <= 0) return;
    const TIntDef& e = Eintrag();
    const int v = std::clamp(Verstaerkung, 2, VerstaerkungMax);
    // Brightness of a hit in column i: t = min(1, Verteilung[i] m + a), a constant part a and a
    // part proportional to the local intensity that grows with the level.
    const double a = (1 - e.Gewicht) * e.Grundhelligkeit[std::size_t(v)];
    const double m = e.Gewicht * e.Anteil[std::size_t(v)] * 1.15 / Norm;
    for (int i = -Halbbreite; i <= Halbbreite; ++i) {
        const double t = std::min(1.0, VerteilungBei(i) * m + a);
        spaltenwert_[std::size_t(i + Halbbreite)] = TBild::Pixelwert(SkaliereFarbe(Laserfarbe, t));
    }
    // The column table matches Trefferliste unless a caller replaced the list by hand.
    const bool kompakt = trefferspalten_.size() == Trefferliste.size() &&
                         Trefferliste.size() == std::size_t(Listenlaenge);
    if (!kompakt) {
        const int laenge = LesbareListenlaenge();
        if (laenge <= 0) return;
        for (int n = 0; n < ProSchub; ++n) {
            int x = 0, y = 0;
            if (!Treffer(laenge, x, y)) continue;
            if (orte) orte->push_back({x, y});
            const std::uint32_t stelle = std::uint32_t(y * SchirmBreite + x);
            puffer.Daten()[stelle] = spaltenwert_[std::size_t(x)];
            if (protokoll) protokoll->push_back({stelle, spaltenwert_[std::size_t(x)]});
        }
        return;
    }
    const std::uint16_t* spalten = trefferspalten_.data();
    std::uint32_t* p = puffer.Daten();
    const int anzahl = std::max(ProSchub, 0);
    TTreffer* eintrag = nullptr;
    if (protokoll) {
        const std::size_t alt = protokoll->size();
        protokoll->resize(alt + std::size_t(anzahl));
        eintrag = protokoll->data() + alt;
    }
    // In blocks: first all random draws of the block (asking early for the table entries),
    // then the pixels. The draws keep their order, so the picture is the same as hit by hit.
    constexpr int Block = 64;
    std::array<int, Block> zeilen{};
    std::array<int, Block> eintraege{};
    for (int anfang = 0; anfang < anzahl; anfang += Block) {
        const int ende = std::min(anfang + Block, anzahl);
        for (int n = anfang; n < ende; ++n) {
            int r = 0, y = 0;
            Zufall.Ganzzahlpaar(Listenlaenge, SchirmHoehe, r, y);
            eintraege[std::size_t(n - anfang)] = r;
            zeilen[std::size_t(n - anfang)] = y;
            __builtin_prefetch(&spalten[r]);
        }
        for (int n = anfang; n < ende; ++n) {
            const int x = spalten[eintraege[std::size_t(n - anfang)]];
            const int y = zeilen[std::size_t(n - anfang)];
            const std::uint32_t stelle = std::uint32_t(y * SchirmBreite + x);
            const std::uint32_t wert = spaltenwert_[std::size_t(x)];
            p[stelle] = wert;
            if (eintrag) eintrag[n] = {stelle, wert};
            if (orte) orte->push_back({x, y});
        }
    }
}

std::optional<int> TLaserModell::StufeEinrichten() {
    Stufe = std::clamp(Stufe, StufeMin, StufeMax);
    Verstaerkung = std::clamp(Verstaerkung, VerstaerkungMin, VerstaerkungMax);
    if (ZufallVonUhr) Zufall.SaeenVonUhr();
    const TIntDef& e = Eintrag();
    taktTreffer_.clear();
    unverstaerktZaehler_ = 0;
    // The list of a tick's hits never grows inside Takt.
    if (e.Typ <= 2) taktTreffer_.reserve(std::size_t(std::max(e.ProSchub, 0)));
    const std::size_t v = std::size_t(Verstaerkung);
    switch (e.Typ) {
    case 1: {
        if (Verstaerkung == 1) return std::nullopt;
        Ringindex = 0;
        Taktzaehler = 0;
        ProSchub = e.ProSchub;
        TakteJeSchub = e.TakteJeSchub;
        Ringlaenge = std::clamp(e.Bildzahl[v], 1, RingGroesse);
        Fleckform = e.Fleckform[v];
        Fleckfarbe = SkaliereFarbe(Laserfarbe, e.Helligkeit[v]);
        // Pre-fill the ring as if it had been running: a batch in every TakteJeSchub-th buffer.
        int c = 0;
        for (int k = 0; k < Ringlaenge; ++k) {
            Ring[std::size_t(k)].Schwarz();
            ringProtokoll_[std::size_t(k)].clear();
            if (++c == TakteJeSchub) {
                ZeichnePhotonenIn(Ring[std::size_t(k)], &ringProtokoll_[std::size_t(k)]);
                c = 0;
            }
        }
        SummeNeuAufbauen();
        return e.Intervall;
    }
    case 2: {
        if (Verstaerkung == 1) return std::nullopt;
        Ringindex = 0;
        ProSchub = e.ProSchub;
        Ringlaenge = std::clamp(e.Bildzahl[v], 1, RingGroesse);
        // Level 11 draws 20800 hits per frame; its ring comes from the precomputed frames.
        const bool vorrat = Stufe == 11 && Ringlaenge <= VorratSpalten;
        for (int k = 0; k < Ringlaenge; ++k) {
            TBild& bild = Ring[std::size_t(k)];
            TProtokoll& protokoll = ringProtokoll_[std::size_t(k)];
            if (vorrat) {
                bild.Kopieren(Vorrat[v - 2][std::size_t(k)]);
                protokoll = vorratProtokoll_[v - 2][std::size_t(k)];
            } else {
                bild.Schwarz();
                protokoll.clear();
                ZeichneGedimmtIn(bild, &protokoll);
            }
        }
        SummeNeuAufbauen();
        return e.Intervall;
    }
    case 3:
        if (Verstaerkung == 1) return std::nullopt;
        ZeichneFarbbild(e.Helligkeit[v]);
        ZeichneRauschbild();
        return e.Intervall;
    case 4:
        ZeichneFarbbild(e.Helligkeit[v]);
        return 100;
    default:
        ZeichneFarbbild(1);
        return 100;
    }
}

void TLaserModell::Takt() {
    const TIntDef& e = Eintrag();
    taktTreffer_.clear();
    const bool sichtbar = Verstaerkung > 1;
    switch (e.Typ) {
    case 1:
    case 2: {
        if (!sichtbar || Ringlaenge < 1 || Ringlaenge > RingGroesse) {
            Schirmbild.Schwarz();
            if (!sichtbar && UnverstaerkteTreffer) UnverstaerktZiehen(e);
            return;
        }
        if (Ringindex < 0 || Ringindex >= Ringlaenge) Ringindex = 0;
        TBild& neu = Ring[std::size_t(Ringindex)];
        TProtokoll& protokoll = ringProtokoll_[std::size_t(Ringindex)];
        // The protocol names every pixel drawn into the buffer.
        Austragen(protokoll, neu);
        protokoll.clear();
        if (e.Typ == 1) {
            if (++Taktzaehler >= TakteJeSchub) {
                ZeichnePhotonenIn(neu, &protokoll, &taktTreffer_);
                Taktzaehler = 0;
            }
        } else {
            ZeichneGedimmtIn(neu, &protokoll, &taktTreffer_);
        }
        Eintragen(protokoll);
        Ringindex = (Ringindex + 1) % Ringlaenge;
        RingZusammenfassen();
        Schirmbild.Kopieren(Summenbild);
        return;
    }
    case 3:
        if (!sichtbar) {
            Schirmbild.Schwarz();
            return;
        }
        ZeichneRauschbild();
        Schirmbild.Kopieren(Rauschbild);
        return;
    default:
        Schirmbild.Kopieren(Farbbild);
        return;
    }
}

void TLaserModell::UnverstaerktZiehen(const TIntDef& e) {
    // The level's own ProSchub and TakteJeSchub: at position 1 StufeEinrichten leaves the
    // copies of another level in place.
    if (e.Typ == 1 && ++unverstaerktZaehler_ < e.TakteJeSchub) return;
    unverstaerktZaehler_ = 0;
    const int laenge = LesbareListenlaenge();
    if (laenge <= 0) return;
    for (int n = 0; n < e.ProSchub; ++n) {
        int x = 0, y = 0;
        if (Treffer(laenge, x, y)) taktTreffer_.push_back({x, y});
    }
}

int TLaserModell::TrefferFleckform() const {
    const TIntDef& e = Eintrag();
    if (e.Typ != 1) return 1;
    return Verstaerkung > 1 ? Fleckform : e.Fleckform[2];
}

void TLaserModell::SummeNeuAufbauen() {
    anzahl_.assign(std::size_t(TBild::Pixelzahl), 0);
    Summenbild.Schwarz();
    summeEinfach_ = true;
    for (int j = 0; j < Ringlaenge; ++j)
        Eintragen(ringProtokoll_[std::size_t(j)]);
}

void TLaserModell::Eintragen(const TProtokoll& protokoll) {
    constexpr std::uint32_t schwarz = TBild::Pixelwert(Schwarz);
    if (anzahl_.size() != std::size_t(TBild::Pixelzahl)) {
        summeEinfach_ = false;
        return;
    }
    std::uint32_t* summe = Summenbild.Daten();
    const std::size_t n = protokoll.size();
    for (std::size_t k = 0; k < n; ++k) {
        // The pixels lie scattered over the picture; asking for them a few entries ahead lets
        // the memory accesses overlap.
        if (k + Vorlauf < n) {
            __builtin_prefetch(&anzahl_[protokoll[k + Vorlauf].stelle], 1);
            __builtin_prefetch(&summe[protokoll[k + Vorlauf].stelle], 1);
        }
        const TTreffer& t = protokoll[k];
        if (t.wert == schwarz) continue;
        std::uint8_t& anzahl = anzahl_[t.stelle];
        if (anzahl == 0)
            summe[t.stelle] = t.wert;
        else if (summe[t.stelle] != t.wert)
            summeEinfach_ = false;
        if (anzahl < UINT8_MAX)
            ++anzahl;
        else
            summeEinfach_ = false;
    }
}

void TLaserModell::Austragen(const TProtokoll& protokoll, TBild& puffer) {
    constexpr std::uint32_t schwarz = TBild::Pixelwert(Schwarz);
    std::uint32_t* p = puffer.Daten();
    const bool zaehlen = anzahl_.size() == std::size_t(TBild::Pixelzahl);
    std::uint32_t* summe = Summenbild.Daten();
    const std::size_t n = protokoll.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (k + Vorlauf < n) {
            const std::uint32_t spaeter = protokoll[k + Vorlauf].stelle;
            __builtin_prefetch(&p[spaeter], 1);
            if (zaehlen) {
                __builtin_prefetch(&anzahl_[spaeter], 1);
                __builtin_prefetch(&summe[spaeter], 1);
            }
        }
        const TTreffer& t = protokoll[k];
        p[t.stelle] = schwarz;
        if (!zaehlen || t.wert == schwarz) continue;
        std::uint8_t& anzahl = anzahl_[t.stelle];
        if (anzahl > 0 && --anzahl == 0) summe[t.stelle] = schwarz;
    }
}

void TLaserModell::RingZusammenfassen() {
    // Summenbild = Ring[0] | ... | Ring[Ringlaenge - 1]; the protocols hold every lit pixel.
    if (summeEinfach_) return; // kept up to date by Ein-/Austragen
    std::uint32_t* summe = Summenbild.Daten();
    Summenbild.Schwarz();
    for (int j = 0; j < Ringlaenge; ++j)
        for (const TTreffer& t : ringProtokoll_[std::size_t(j)])
            summe[t.stelle] |= t.wert;
}

void TLaserModell::KurveEinblenden() {
    const std::uint32_t* kurve = Kurvenbild.Daten();
    std::uint32_t* schirm = Schirmbild.Daten();
    for (const int k : kurvenpixel_)
        schirm[k] |= kurve[k];
}

void TLaserModell::BereiteVor() {
    if (Fortschritt) Fortschritt->Zeigen(2);
    const int alteStufe = Stufe;
    const int alteVerstaerkung = Verstaerkung;
    const int alterProSchub = ProSchub;
    Stufe = 11;
    const TIntDef& e = Intensitaeten[11];
    ProSchub = e.ProSchub;
    for (int v = 2; v <= VerstaerkungMax; ++v) {
        Verstaerkung = v;
        const int bilder = std::min(e.Bildzahl[std::size_t(v)], VorratSpalten);
        for (int k = 0; k < bilder; ++k) {
            TBild& bild = Vorrat[std::size_t(v - 2)][std::size_t(k)];
            TProtokoll& protokoll = vorratProtokoll_[std::size_t(v - 2)][std::size_t(k)];
            bild.Schwarz();
            protokoll.clear();
            ZeichneGedimmtIn(bild, &protokoll);
            if (Fortschritt) Fortschritt->Setzen(v);
        }
    }
    Stufe = alteStufe;
    Verstaerkung = alteVerstaerkung;
    ProSchub = alterProSchub;
    if (Fortschritt) Fortschritt->Schliessen();
}

void TLaserModell::StufeErhoehen(bool beibehalten) {
    if (Stufe < StufeMin || Stufe >= StufeMax) return;
    ++Stufe;
    if (!beibehalten)
        Verstaerkung = 6;
    else if (Stufe == 17)
        Verstaerkung = 1;
}

void TLaserModell::StufeVerringern(bool beibehalten) {
    if (Stufe <= StufeMin || Stufe > StufeMax) return;
    --Stufe;
    if (!beibehalten)
        Verstaerkung = 1;
    else if (Stufe == 16)
        Verstaerkung = 6;
}

TAnzeigetext TLaserModell::TextTeilchen() const {
    return laser::TextTeilchen(Eintrag(), Wellenlaenge, Dezimaltrenner);
}

TAnzeigetext TLaserModell::TextWatt() const {
    return laser::TextWatt(Eintrag(), Wellenlaenge, Dezimaltrenner);
}

TAnzeigetext TLaserModell::TextEnergie() const {
    return laser::TextEnergie(Eintrag(), Wellenlaenge, Dezimaltrenner);
}

} // namespace laser
