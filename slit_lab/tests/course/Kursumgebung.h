/*
 * Builds a lab, an assistant on it and a course driver on both, then swaps in two probes that
 * record what the course asks of the assistant panel and the window instead of drawing anything.
 * SetUp resets the program state and wires the parts in a fixed order; TearDown unlinks the
 * assistant from the lab and resets the state again.
 */
#pragma once
// A headless course for the tests: the lab, the assistant and the driver, with a recording
// assistant panel (always visible unless told otherwise; device panels opened by number) and a
// recording window.

#include "course/Kurs.h"
#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// Keeps every sound name and message in order and counts beeps, but holds only the latest comment.
struct TAnzeigeprobe : TAssiAnzeige {
    bool panel = true;
    std::set<int> offene_fenster; // items 0, 11, 21, 29
    std::vector<std::string> meldungen;
    std::vector<std::string> klaenge;
    int piepe = 0;
    std::string kommentar;

    bool Panel_sichtbar() const override { return panel; }
    // A device panel counts as open only while a test has put its item into offene_fenster.
    bool Bedienfenster_sichtbar(int item) const override { return offene_fenster.count(item) > 0; }
    void Klang(const std::string& n) override { klaenge.push_back(n); }
    void Piepen(int, int) override { ++piepe; }
    void Meldung(const std::string& titel, const std::string& text) override {
        meldungen.push_back(titel + ": " + text);
    }
    void Kommentar(const std::string& t) override { kommentar = t; }
};

// Counts source switches and screen-panel openings, records hooks, questions, messages and drive
// states, and answers every question with antwort_belohnung.
struct TFensterprobe : TKursfenster {
    TAnzeigeprobe* anzeige = nullptr;
    bool breit = true;
    bool hilfekopf = false;
    int position = -1;
    bool lampe_unterdrueckt = false;
    int quellschaltungen = 0;
    int schirm_geoeffnet = 0;
    std::vector<THaken> haken;
    std::vector<std::string> fragen, mitteilungen;
    std::vector<bool> laufwerk;
    bool antwort_belohnung = true;

    // Panel visibility is passed on to the linked display probe; with anzeige unset the call does
    // nothing.
    void Assipanel_zeigen(bool s) override {
        if (anzeige) anzeige->panel = s;
    }
    void Assipanel_breit(bool b) override { breit = b; }
    void Kopf_hilfe(bool h) override { hilfekopf = h; }
    void Dialogposition(int n) override { position = n; }
    bool Lampe_unterdrueckt() const override { return lampe_unterdrueckt; }
    // Only the flag flips; the lab's lamp is left as it is.
    void Lampe_unterdruecken_umschalten() override { lampe_unterdrueckt = !lampe_unterdrueckt; }
    void Quelle_umschalten() override { ++quellschaltungen; }
    void Schirmpanel_oeffnen() override { ++schirm_geoeffnet; }
    void Kapitel_haken(const THaken& h) override { haken.push_back(h); }
    bool Frage(const std::string& t) override {
        fragen.push_back(t);
        return antwort_belohnung;
    }
    void Mitteilung(const std::string& t) override { mitteilungen.push_back(t); }
    void Laufwerk(bool auf) override { laufwerk.push_back(auf); }
};

class Kursumgebung : public testing::Test {
protected:
    void SetUp() override {
        Programm() = TProgrammzustand{};
        // assi comes before kurs because TKurs is built on the assistant.
        assi = std::make_unique<TAssi>(lab);
        kurs = std::make_unique<TKurs>(lab, *assi);
        fenster.anzeige = &anzeige;
        assi->Anzeige_setzen(&anzeige);
        kurs->Fenster_setzen(&fenster);
        // Routes a page turn the assistant makes by itself through the same handler as the weiter
        // button.
        assi->Weiter = [this] { kurs->Assi_weiterClick(); };
        lab.Kurs_setzen(assi.get());
    }
    void TearDown() override {
        // Unlinks the assistant from the lab before the assistant is destroyed.
        lab.Kurs_setzen(nullptr);
        Programm() = TProgrammzustand{};
    }

    // Shows page n as the weiter button would reach it.
    void Seite_zeigen(int n) {
        // For n = 5 the number is set to 4, and the click moves on from there.
        assi->Dialognummer = n - 1;
        kurs->Assi_weiterClick();
    }

    TLaboraufbau lab;
    TAnzeigeprobe anzeige;
    TFensterprobe fenster;
    std::unique_ptr<TAssi> assi;
    std::unique_ptr<TKurs> kurs;
};
