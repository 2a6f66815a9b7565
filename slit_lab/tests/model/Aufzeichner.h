/*
 * Each override keeps the last argument it received, appends it to a list, or bumps a counter, so
 * tests can read back what the model asked of drawing, window and course. Integer fields start at
 * -1 and hold 0 or 1 once their setter has run, which separates "never called" from "set to
 * false". The drawing fake answers hit tests from a set of coloured layer points that tests fill
 * in. The course fake returns fixed targets and treats a fixed list of task numbers as optional.
 * TLaborMitFakes wires all three into one TLaboraufbau after loading the German texts.
 */
#pragma once
// Recording fakes of the three interfaces through which the laboratory model reaches drawing,
// windows and course, for headless tests.

#include "model/Fensterschnittstelle.h"
#include "model/Kursschnittstelle.h"
#include "model/Laboraufbau.h"
#include "model/Sprache.h"
#include "model/Zeichenschnittstelle.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// SLIT_SOURCE_LANGUAGES is a string literal macro; adjacent literals join it and the file name
// into one path.
inline void Deutsch_laden() {
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
}

struct TFensterAufzeichner : TFensterschnittstelle {
    // Keyed by panel, so only the latest text for each panel survives.
    std::map<int, std::string> Status;
    // Sounds and loops are kept in call order with repeats, so Anzahl can count plays.
    std::vector<std::string> Klaenge;
    std::vector<std::string> Schleifen;
    int Zoomhinweis = -1; // -1: never set
    // The remaining int fields follow the same -1 convention, storing a bool argument as 0 or 1.
    int Timer_aktiv = -1;
    int Timer_intervall = -1;
    int Reset_aktiv = -1;
    int Speed_aktiv = -1;
    int Speed_gedrueckt = -1;
    int Quellknopf = -1;
    int Lampenknoepfe_aktiv = -1;
    int Lampenknopf = -1;
    int Theoriehaken = -1;
    int Fotohaken = -1;
    int Legendenhaken = -1;
    int Legende_sichtbar = -1;
    int Lampe_unterdruecken = -1;
    std::vector<int> Fotos_entfernt; // every Foto_entfernen call
    std::vector<bool> Fortschritt;
    std::vector<int> Prozente;
    std::string Position;
    int Position_x = 0, Position_y = 0;
    // Hiding clears only this flag; the text and position of the last display stay readable.
    bool Position_sichtbar = false;

    void Statustext_setzen(int p, const std::string& t) override { Status[p] = t; }
    void Zoomhinweis_zeigen(bool s) override { Zoomhinweis = s; }
    void Schusstimer_aktiv_setzen(bool a) override { Timer_aktiv = a; }
    void Schusstimer_intervall_setzen(int ms) override { Timer_intervall = ms; }
    void Klang_spielen(const std::string& n) override { Klaenge.push_back(n); }
    void Klang_schleife(const std::string& n) override { Schleifen.push_back(n); }
    void Resetknopf_aktiv_setzen(bool a) override { Reset_aktiv = a; }
    void Speedknopf_aktiv_setzen(bool a) override { Speed_aktiv = a; }
    void Speedknopf_gedrueckt_setzen(bool g) override { Speed_gedrueckt = g; }
    void Quellknopf_setzen(bool an) override { Quellknopf = an; }
    void Lampenknoepfe_aktiv_setzen(bool a) override { Lampenknoepfe_aktiv = a; }
    void Lampenknopf_setzen(bool an) override { Lampenknopf = an; }
    void Theorie_haken_setzen(bool an) override { Theoriehaken = an; }
    void Fotostreifen_haken_setzen(bool an) override { Fotohaken = an; }
    void Legende_haken_setzen(bool an) override { Legendenhaken = an; }
    void Fotolegende_zeigen(bool s) override { Legende_sichtbar = s; }
    void Lampe_unterdruecken_aktiv_setzen(bool a) override { Lampe_unterdruecken = a; }
    void Foto_entfernen(int k) override { Fotos_entfernt.push_back(k); }
    void Fortschritt_zeigen(bool s) override { Fortschritt.push_back(s); }
    void Fortschritt_setzen(int p) override { Prozente.push_back(p); }
    void Positionsanzeige_zeigen(const std::string& t, int x, int y) override {
        Position = t;
        Position_x = x;
        Position_y = y;
        Position_sichtbar = true;
    }
    void Positionsanzeige_verbergen() override { Position_sichtbar = false; }

    int Anzahl(const std::string& klang) const {
        int n = 0;
        for (const auto& k : Klaenge)
            n += k == klang;
        return n;
    }
};

struct TZeichenAufzeichner : TZeichenschnittstelle {
    // Each counter goes up once per call of the matching method.
    int Alles = 0, Loeschen = 0, Theorie = 0, Fotos = 0, Vordergrund = 0;
    int Blitz_an_zahl = 0, Blitz_aus_zahl = 0;
    std::vector<int> Listen;         // art of every Zeichnen_Liste
    std::vector<TProjektion> Blitze; // Treffer_blitzen positions
    int Nur_auffrischen = 0;
    std::vector<std::array<int32_t, 4>> Photonen; // x, y, t, tiefe
    // Non-white layer pixels for the hit test: (schicht, x, y).
    std::set<std::tuple<int, int32_t, int32_t>> Farbig;

    void Alles_zeichnen() override { ++Alles; }
    void Trefferbild_loeschen() override { ++Loeschen; }
    void Zeichnen_Liste(int art) override { Listen.push_back(art); }
    // Calls with nur set are only counted as refreshes; the others record x, y and t as a flash
    // position.
    void Treffer_blitzen(int32_t x, int32_t y, int32_t t, bool nur) override {
        if (nur)
            ++Nur_auffrischen;
        else
            Blitze.push_back({x, y, t});
    }
    void Photon_blitzen(int32_t x, int32_t y, int32_t t, int32_t tiefe) override {
        Photonen.push_back({x, y, t, tiefe});
    }
    void Theorie_zeichnen() override { ++Theorie; }
    void Fotos_zeichnen() override { ++Fotos; }
    void Vordergrund_zeichnen() override { ++Vordergrund; }
    void Blitz_an() override { ++Blitz_an_zahl; }
    void Blitz_aus() override { ++Blitz_aus_zahl; }
    // A point counts as white unless the test put its (layer, x, y) into Farbig; the layer is cast
    // to int to form the key.
    bool Schichtpunkt_weiss(TSchicht s, int32_t x, int32_t y) const override {
        return !Farbig.count({static_cast<int>(s), x, y});
    }
};

struct TKursAufzeichner : TKursschnittstelle {
    bool Aktiv = false;
    std::set<int> Aufgaben, Beobachtete;
    int32_t Soll_Zoom = 0;
    bool Soll_Leer = false;
    uint32_t Soll_Treffer = 0;
    bool Weiter = false;
    int Knoepfe = 0, Aenderungen = 0;
    std::vector<int> Gebucht;
    std::vector<bool> Aktiv_verlauf;

    bool Lehrgang_aktiv() const override { return Aktiv; }
    void Lehrgang_aktiv_setzen(bool a) override {
        Aktiv = a;
        // Every setter call is appended, so tests can check the whole sequence of switches as well
        // as the final state.
        Aktiv_verlauf.push_back(a);
    }
    bool In_Aufgaben(int i) const override { return Aufgaben.count(i) > 0; }
    void Aufgabe_hinzufuegen(int i) override { Aufgaben.insert(i); }
    void Aufgabe_entfernen(int i) override { Aufgaben.erase(i); }
    bool Beobachtet(int i) const override { return Beobachtete.count(i) > 0; }
    // True when every open task is in the optional list below. An empty task set also gives true.
    bool Nichts_offen() const override {
        static const std::set<int> wahlfrei{6,  7,  8,  9,  16, 17, 18, 19, 20, 25, 26, 27,
                                            28, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
        for (int i : Aufgaben)
            if (!wahlfrei.count(i)) return false;
        return true;
    }
    bool Weiter_aktiv() const override { return Weiter; }
    void Knoepfe_setzen() override { ++Knoepfe; }
    void Nach_Aenderung() override { ++Aenderungen; }
    void Aenderung_buchen(int i) override { Gebucht.push_back(i); }
    // The three targets return whatever the test stored, with zero, false and zero as defaults.
    int32_t SollZoom() const override { return Soll_Zoom; }
    bool SollLeer() const override { return Soll_Leer; }
    uint32_t SollTreffer() const override { return Soll_Treffer; }
};

// A laboratory with all three fakes installed and German texts.
struct TLaborMitFakes {
    TFensterAufzeichner Fenster;
    TZeichenAufzeichner Zeichner;
    TKursAufzeichner Kurs;
    // Declared after the fakes, the lab is destroyed before them, so its pointers to the fakes
    // never dangle.
    TLaboraufbau L;
    TLaborMitFakes() {
        Deutsch_laden();
        L.Fenster_setzen(&Fenster);
        L.Zeichner_setzen(&Zeichner);
        L.Kurs_setzen(&Kurs);
        // A fixed seed makes every random firing sequence repeat from run to run.
        L.Versuch.Zufall.seed(12345);
        // Status texts as after the window's start sequence.
        L.Versuch.Teilchentyp_einstellen();
    }
};
