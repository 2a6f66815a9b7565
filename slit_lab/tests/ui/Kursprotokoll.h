#pragma once
// A recording course for the device panel tests: it refuses the items in `verboten`, keeps the
// task sets `aufgaben` and `beobachtet`, answers Soll_erreicht from `soll` (item -> target) and
// writes every call that asks or books into `protokoll`, as short words:
//   "erlaubt 3" / "verboten 3"   Erlaubt(3) answered yes / no
//   "+3" / "-3"                  Aufgabe_hinzufuegen(3) / Aufgabe_entfernen(3)
//   "knoepfe"                    Knoepfe_setzen()
//   "nach"                       Nach_Aenderung()
//   "aenderung 22"               Aenderung_buchen(22) (the model booked a change by itself)
// Install it with Lab().Kurs_setzen(&kurs); turn the course on with lehrgang = true.

#include "model/Kursschnittstelle.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct TKursprotokoll : TKursschnittstelle {
    bool lehrgang = false;
    std::set<int> verboten;
    std::set<int> aufgaben;
    std::set<int> beobachtet;
    std::map<int, int32_t> soll;
    std::vector<std::string> protokoll;

    bool Erlaubt(int item) override {
        const bool ja = !verboten.count(item);
        protokoll.push_back((ja ? "erlaubt " : "verboten ") + std::to_string(item));
        return ja;
    }
    bool Lehrgang_aktiv() const override { return lehrgang; }
    void Lehrgang_aktiv_setzen(bool an) override { lehrgang = an; }
    bool In_Aufgaben(int item) const override { return aufgaben.count(item) > 0; }
    void Aufgabe_hinzufuegen(int item) override {
        aufgaben.insert(item);
        protokoll.push_back("+" + std::to_string(item));
    }
    void Aufgabe_entfernen(int item) override {
        aufgaben.erase(item);
        protokoll.push_back("-" + std::to_string(item));
    }
    bool Beobachtet(int item) const override { return beobachtet.count(item) > 0; }
    void Knoepfe_setzen() override { protokoll.push_back("knoepfe"); }
    void Aenderung_buchen(int item) override {
        protokoll.push_back("aenderung " + std::to_string(item));
    }
    void Nach_Aenderung() override { protokoll.push_back("nach"); }
    bool Soll_erreicht(int item, int32_t zustand) const override {
        const auto i = soll.find(item);
        return i != soll.end() && i->second == zustand;
    }

    // Turns the course on watching `beobachtet_neu`, with an empty record.
    void Lehrgang_beginnen(std::set<int> beobachtet_neu) {
        lehrgang = true;
        beobachtet = std::move(beobachtet_neu);
        protokoll.clear();
    }

    // How often an entry occurs.
    int Anzahl(const std::string& eintrag) const {
        int n = 0;
        for (const auto& p : protokoll)
            n += p == eintrag;
        return n;
    }
    // The entries that book (everything but the questions), in order.
    std::vector<std::string> Buchungen() const {
        std::vector<std::string> v;
        for (const auto& p : protokoll)
            if (p.rfind("erlaubt", 0) != 0 && p.rfind("verboten", 0) != 0) v.push_back(p);
        return v;
    }
};
