// Chapters Überblick, Steuerung and Quelle (pages 21..46) and the help entries Steuerung, Quelle
// and Lexikon (1031..1035, 1041..1045, 1101): the pages exist, the jumps land on pages, page 43
// sets exactly its task, every target lies in the particle catalogue's ranges, the texts fit the
// speech bubble, the help pages leave the lab free and return, and each chapter can be walked
// from its menu entry to its done page by doing what the pages ask, through the same permission
// and bookkeeping steps the device panels use.

#include "Kursumgebung.h"
#include "course/Kurs.h"
#include "model/Teilchenkatalog.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Expands each inclusive pair into its numbers, in the order the pairs are given; a pair with a
// above b adds nothing. For example, {{21, 23}, {31, 32}} gives 21, 22, 23, 31, 32.
std::vector<int> Nummern(std::initializer_list<std::pair<int, int>> bereiche) {
    std::vector<int> v;
    for (auto [a, b] : bereiche)
        for (int n = a; n <= b; ++n)
            v.push_back(n);
    return v;
}

// 17 pages in ascending order: 7 from chapter 0, 4 from chapter 1 and 6 from chapter 2. The table
// test compares this list element by element, so its order counts.
const std::vector<int> Kapitelseiten = Nummern({{21, 27}, {31, 34}, {41, 46}});
// 11 help pages; the pair {1101, 1101} yields the lexicon's single page.
const std::vector<int> Hilfeseiten = Nummern({{1031, 1035}, {1041, 1045}, {1101, 1101}});

// The chapter pages come first, then the help pages, 28 in all. The result stays ascending because
// every help number lies above 46.
std::vector<int> Alle_Seiten() {
    std::vector<int> v = Kapitelseiten;
    v.insert(v.end(), Hilfeseiten.begin(), Hilfeseiten.end());
    return v;
}

// What the driver and the assistant add to a page's own words.
const std::string Ach_so = "Ach so, das paßt ja schon. Dann bitte weiter... ";
// The last page of a help entry carries this marker. The bubble tests strip it before counting a
// page's own words, and the help walk uses it to recognise the last page.
const std::string Hilfeende = "Ende des Hilfeeintrags";

// Counts characters, not bytes, so that an umlaut or ß counts once against the 55-character line.
// For example, "paßt" has 5 bytes but counts 4.
size_t Zeichen(const std::string& s) {
    // UTF-8: count the lead bytes only.
    return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Stream extraction splits at any whitespace, so runs of spaces, CR and LF all separate words, and
// text with no words gives an empty list.
std::vector<std::string> Woerter(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;)
        w.push_back(x);
    return w;
}

// Lines of the bubble's text when broken between words at 55 characters (the memo holds about
// seven such lines of 13-pixel text); every CR LF starts a new line.
int Zeilen(const std::string& text) {
    // Wraps each paragraph greedily and adds up the lines. For example, two words of 30 characters
    // each give 30 and then 30 + 1 + 30 = 61, which is above 55, so the paragraph takes 2 lines.
    int zeilen = 0;
    size_t anfang = 0;
    while (true) {
        // When no CR LF remains, ende is npos. substr then clamps the length, and the paragraph
        // runs to the end of the text.
        const size_t ende = text.find("\r\n", anfang);
        const std::string absatz = text.substr(anfang, ende - anfang);
        // Every paragraph takes at least one line, even an empty one, so "a\r\n\r\nb" counts 3
        // lines and text ending in CR LF gains one.
        int z = 1;
        size_t laenge = 0;
        for (const std::string& w : Woerter(absatz)) {
            const size_t n = Zeichen(w);
            // Only a word that would push a non-empty line past 55 wraps. The first word on a line
            // never wraps, so a single word longer than 55 stays on one line by itself.
            if (laenge > 0 && laenge + 1 + n > 55) {
                ++z;
                laenge = n;
            } else {
                laenge += (laenge > 0 ? 1 : 0) + n;
            }
        }
        zeilen += z;
        if (ende == std::string::npos) break;
        // Skips the two bytes of CR LF, so the next paragraph starts after them.
        anfang = ende + 2;
    }
    return zeilen;
}

// Searches again from the start after each removal, so every occurrence goes, including one that a
// removal brings together.
std::string Ohne(std::string text, const std::string& teil) {
    for (size_t i; (i = text.find(teil)) != std::string::npos;)
        text.erase(i, teil.size());
    return text;
}

// The source's power switch as the laboratory window runs it for a page: permission, the
// model's switch, the bookkeeping of the source panel.
struct TSchaltfenster : TFensterprobe {
    // SetUp sets this before any page can call Quelle_umschalten.
    TLaboraufbau* lab = nullptr;
    // Counts every attempt, refused ones included. Permission is asked first, then the model
    // switches, and only then is the booking made, with the state as it is after the switch. A
    // false return from either of the first two steps stops before the booking.
    void Quelle_umschalten() override {
        ++quellschaltungen;
        TKursschnittstelle& kurs = lab->Kurs();
        if (!kurs.Erlaubt(aQuelleSchalter) || !lab->Quelle.Schalten(!lab->Quelle.An)) return;
        lab->Kurs_buchen(aQuelleSchalter, kurs.Soll_erreicht(aQuelleSchalter, lab->Quelle.An));
    }
};

// Runs the course with schalter as its window, so pages that switch the source, and the walks
// below, go through the same permission and booking path.
class SeitenLaborA : public Kursumgebung {
protected:
    // The base setup runs first, then the course's window is replaced by schalter, which shares
    // the fixture's display and lab.
    void SetUp() override {
        Kursumgebung::SetUp();
        schalter.anzeige = &anzeige;
        schalter.lab = &lab;
        kurs->Fenster_setzen(&schalter);
    }

    // The tasks still pending, minus the optional ones; empty means the page waits for nothing.
    TAufgabenmenge Offen() const { return assi->Aufgaben - assi->Wahlfrei; }

    // --- the user's actions, each asking the assistant first as the lab does ----------------

    // A device panel window (item 0, 11, 21, 29) opens and activates; one is open at a time.
    bool Fenster_oeffnen(int item) {
        // A window that is already open counts as success, with no new permission check or
        // booking.
        if (anzeige.offene_fenster.count(item)) return true;
        // A refused window changes nothing, neither the display nor the tasks.
        if (!assi->Erlaubt(item)) return false;
        // Iterates over a copy, because Fenster_schliessen erases from the set that is being
        // walked.
        for (int offen :
             std::vector<int>(anzeige.offene_fenster.begin(), anzeige.offene_fenster.end()))
            Fenster_schliessen(offen);
        anzeige.offene_fenster.insert(item);
        // Outside the course, opening is just display, with no bookkeeping.
        if (!Programm().Lehrgang_aktiv) return true;
        // For a watched window, reaching the open target removes its task, and opening one the
        // page wants closed adds a task. On page 43, opening the source window removes its only
        // pending task.
        const bool beobachtet = assi->Beobachtet(item);
        if (beobachtet) {
            if (assi->Soll_erreicht(item, 1))
                assi->Aufgabe_entfernen(item);
            else
                assi->Aufgabe_hinzufuegen(item);
        }
        // The buttons are set before Nach_Aenderung, and only a watched item triggers it. Through
        // this path page 43 moves on to 44 in the tests.
        assi->Knoepfe_setzen();
        if (beobachtet) assi->Nach_Aenderung();
        return true;
    }
    // This mirrors opening: closing a window whose target is open adds the task back. No
    // Nach_Aenderung is called, so closing alone never turns a page here.
    void Fenster_schliessen(int item) {
        if (Programm().Lehrgang_aktiv && assi->Beobachtet(item)) {
            if (assi->Soll_erreicht(item, 1))
                assi->Aufgabe_hinzufuegen(item);
            else
                assi->Aufgabe_entfernen(item);
            assi->Knoepfe_setzen();
        }
        anzeige.offene_fenster.erase(item);
    }
    // Type and energy are set in the source panel, which has to be open for it.
    bool Typ_waehlen(int typ) {
        // The source window must be open, or openable, before the type may change. The booking
        // then reports whether the new type matches the target.
        if (!Fenster_oeffnen(aBedienfensterQuelle) || !assi->Erlaubt(aTeiltyp)) return false;
        lab.Versuch.Teilchentyp_setzen(typ);
        lab.Kurs_buchen(aTeiltyp, assi->Soll_erreicht(aTeiltyp, lab.Quelle.Teilchentyp));
        return true;
    }
    bool Energie_stellen(int energie) {
        if (!Fenster_oeffnen(aBedienfensterQuelle) || !assi->Erlaubt(aEnergie)) return false;
        // An out-of-range energy returns false before the model changes.
        if (energie < 1 || energie > 500) return false; // the scroll bar's range
        lab.Versuch.Energie_setzen(energie);
        lab.Kurs_buchen(aEnergie, assi->Soll_erreicht(aEnergie, lab.Quelle.Energie));
        return true;
    }
    // Returns true only if the source really changed state, so a refused switch reads as a step
    // that could not be done.
    bool Quelle_schalten() {
        const bool vorher = lab.Quelle.An;
        schalter.Quelle_umschalten();
        return lab.Quelle.An != vorher;
    }

    // Does one thing the page still requires; false when it cannot be done.
    bool Einen_Schritt_erfuellen() {
        // Does one action per call, in a fixed priority: windows first, then the switch, then
        // type, then energy. The caller reads the state again after each action.
        const TSollwerte& s = assi->Soll;
        const TAufgabenmenge offen = Offen();
        for (int item : {aBedienfensterQuelle, aBedienfensterBlende, aBedienfensterLampe,
                         aBedienfensterSchirm})
            if (offen.Enthaelt(item)) {
                // A pending window task whose target is not "open" can only be met by closing that
                // window.
                if (!assi->Soll_erreicht(item, 1)) {
                    Fenster_schliessen(item);
                    return true;
                }
                // The return tells whether the assistant allowed the window to open.
                return Fenster_oeffnen(item);
            }
        // Flips the source once; the walk's next round shows whether the task is gone.
        if (offen.Enthaelt(aQuelleSchalter)) return Quelle_schalten();
        if (offen.Enthaelt(aTeiltyp)) return Typ_waehlen(s.SollTeiltyp);
        if (offen.Enthaelt(aEnergie)) return Energie_stellen(s.SollEnergie);
        // Any other pending item, for example one for the aperture or the lamp, is a failure of
        // the walk, reported together with the open tasks.
        ADD_FAILURE() << "page " << assi->Dialognummer << " requires something this walk "
                      << "does not do: " << assi->Offene_Aufgaben();
        return false;
    }

    // Every watched item's target must be reachable for the particle type the page asks for,
    // or for the current one when the page leaves the type alone.
    void Ziele_pruefen(int seite) {
        // Checks the page's targets against the limits of the particle the page uses.
        const TSollwerte& s = assi->Soll;
        const bool typ_beobachtet = assi->Beobachtet(aTeiltyp);
        // Uses the page's target type if the type is watched, otherwise the type already set. For
        // example, page 45 checks its 25 keV against type 3.
        const int typ = typ_beobachtet ? s.SollTeiltyp : lab.Quelle.Teilchentyp;
        // The index is checked before it reaches the catalogue. An ASSERT failure returns from
        // this function, so the remaining checks are skipped.
        ASSERT_GE(typ, 0) << seite;
        ASSERT_LT(typ, Teilchentypen) << seite;
        const TTeilchen& t = Teilchenkatalog()[size_t(typ)];
        // Only a quantum object's energy may be a target, and the value must lie within the scroll
        // bar's range of 1..500.
        if (assi->Beobachtet(aEnergie)) {
            EXPECT_TRUE(t.Quantenobjekt) << seite << ": the energy is locked for this type";
            EXPECT_GE(s.SollEnergie, 1) << seite;
            EXPECT_LE(s.SollEnergie, 500) << seite;
        }
        if (assi->Beobachtet(aSpaltbreite)) {
            EXPECT_GE(s.SollSpaltbreite, t.Breite_min) << seite;
            EXPECT_LE(s.SollSpaltbreite, t.Breite_max) << seite;
        }
        if (assi->Beobachtet(aSpaltabstand)) {
            EXPECT_GE(s.SollSpaltabstand, t.Abstand_min) << seite;
            EXPECT_LE(s.SollSpaltabstand, t.Abstand_max) << seite;
            if (assi->Beobachtet(aSpaltbreite)) {
                // The target distance must not be below the target width when both are watched.
                EXPECT_GE(s.SollSpaltabstand, s.SollSpaltbreite) << seite;
            }
        }
        if (assi->Beobachtet(aZoomfaktor)) {
            // A zoom target must be one of the six listed powers of ten.
            const std::vector<int> liste = {1, 10, 100, 1000, 10000, 100000};
            EXPECT_NE(std::find(liste.begin(), liste.end(), s.SollZoom), liste.end()) << seite;
        }
        // Any lamp item needs a particle type that has a lamp.
        for (int lampe : {aLampeSchalter, aLampenintensitaet, aLampenwellenlaenge})
            if (assi->Beobachtet(lampe)) {
                EXPECT_TRUE(t.Lampe) << seite << ": no lamp";
            }
        if (assi->Beobachtet(aLampenintensitaet)) {
            EXPECT_GE(s.SollIntensitaet, 1) << seite;
            EXPECT_LE(s.SollIntensitaet, 100) << seite;
        }
        if (assi->Beobachtet(aLampenwellenlaenge)) {
            EXPECT_GE(s.SollWellenlaenge, 380) << seite;
            EXPECT_LE(s.SollWellenlaenge, 780) << seite;
        }
    }

    // Walks chapter k from its menu entry: weiter where it is enabled, the page's task where
    // one is set; returns the pages visited (from the history).
    std::vector<int> Kapitel_durchgehen(int k) {
        // The walk ends at the next chapter's entry. For chapter 0 that is 30, which page 27 shows
        // once it has ticked the chapter.
        kurs->Kapitel_waehlen(k);
        const int ende = TKurs::Kapiteleingang(k + 1);
        // The walk stops after at most 60 rounds, so a page that never advances ends as a failed
        // expectation instead of hanging.
        for (int schritt = 0; schritt < 60 && assi->Dialognummer != ende; ++schritt) {
            Ziele_pruefen(assi->Dialognummer);
            // A pending task is worked on one step at a time, and weiter is only pressed once
            // nothing is pending.
            if (!Offen().Leer()) {
                const int seite = assi->Dialognummer;
                if (!Einen_Schritt_erfuellen()) {
                    ADD_FAILURE() << "page " << seite << ": the task cannot be done";
                    break;
                }
                continue;
            }
            // With nothing pending, weiter must be enabled and no yes/no question shown; this walk
            // cannot answer a question.
            if (!assi->Knoepfe.Weiter_aktiv || assi->Knoepfe.JaNein_sichtbar) {
                ADD_FAILURE() << "page " << assi->Dialognummer << " cannot be left";
                break;
            }
            kurs->Assi_weiterClick();
        }
        EXPECT_EQ(assi->Dialognummer, ende);
        // The history runs from newest to oldest, so inserting at the front gives the pages in
        // visiting order.
        std::vector<int> besucht;
        for (auto p = assi->Verlauf; p; p = p->Vorgaenger)
            besucht.insert(besucht.begin(), p->Nummer);
        // Only the chapter's own pages, without the start node and the entry.
        besucht.erase(std::remove_if(besucht.begin(), besucht.end(),
                                     [&](int n) { return n <= TKurs::Kapiteleingang(k); }),
                      besucht.end());
        return besucht;
    }

    // Lives as long as the fixture, since the course keeps a pointer to it.
    TSchaltfenster schalter;
};

// ------------------------------------------------------------------------------ the table

TEST(SeitenLaborATabelle, EveryPageOfTheThreeChaptersAndTheHelpEntriesExists) {
    for (int n : Alle_Seiten())
        EXPECT_TRUE(TKurs::Seite_vorhanden(n)) << n;
}

// Checks both membership and order of the two tables, and that every entry has a page function.
TEST(SeitenLaborATabelle, TheTablesHoldExactlyTheirPagesInAscendingOrder) {
    std::vector<int> kapitel, hilfe;
    for (const TKursseite& s : Seiten_Labor_a())
        kapitel.push_back(s.Nummer);
    for (const TKursseite& s : Seiten_Hilfe_a())
        hilfe.push_back(s.Nummer);
    EXPECT_EQ(kapitel, Kapitelseiten);
    EXPECT_EQ(hilfe, Hilfeseiten);
    for (const TKursseite& s : Seiten_Labor_a())
        EXPECT_NE(s.Seite, nullptr) << s.Nummer;
    for (const TKursseite& s : Seiten_Hilfe_a())
        EXPECT_NE(s.Seite, nullptr) << s.Nummer;
}

// ------------------------------------------------------------------------------ every page

TEST_F(SeitenLaborA, EveryJumpLandsOnAnExistingPage) {
    // After each page, the number one above its label must be an existing page rather than one the
    // course would skip. Help pages show 1299, so 1300 follows.
    for (int n : Alle_Seiten()) {
        Seite_zeigen(n);
        // Help entries end with 1299, whose next page is the return page 1300.
        const int naechste = TKurs::Naechste_Seite(assi->Dialognummer + 1);
        EXPECT_EQ(naechste, assi->Dialognummer + 1) << "page " << n << " leads into a gap";
        EXPECT_TRUE(TKurs::Seite_vorhanden(assi->Dialognummer + 1)) << n;
    }
}

TEST_F(SeitenLaborA, TheLastPageOfEachChapterMarksItDoneAndLeadsToTheNextChapter) {
    // Each chapter's done page, and the page weiter then shows, which is one above the next
    // chapter's entry: 30 + 1 = 31.
    const struct {
        int kapitel, seite, weiter_zu;
    } faelle[] = {{0, 27, 31}, {1, 34, 41}, {2, 46, 51}};
    for (const auto& f : faelle) {
        EXPECT_FALSE(assi->Kapitel_erledigt(f.kapitel));
        Seite_zeigen(f.seite);
        EXPECT_TRUE(assi->Kapitel_erledigt(f.kapitel)) << f.seite;
        ASSERT_FALSE(schalter.haken.empty());
        EXPECT_TRUE(schalter.haken.back().Kapitel[size_t(f.kapitel)]) << f.seite;
        EXPECT_EQ(assi->Dialognummer + 1, f.weiter_zu) << f.seite;
        EXPECT_EQ(f.weiter_zu, TKurs::Kapiteleingang(f.kapitel + 1) + 1);
    }
    // No other page of these chapters ticks anything.
    assi->Kapitel_Labor = 0x003F;
    for (int n : Kapitelseiten)
        if (n != 27 && n != 34 && n != 46) {
            Seite_zeigen(n);
            EXPECT_EQ(assi->Kapitel_Labor, 0x003F) << n;
        }
}

TEST_F(SeitenLaborA, EveryPageEmptiesTheBubbleAndFitsIt) {
    for (int n : Alle_Seiten()) {
        // A page that leaves this sentinel text in place has not emptied the bubble.
        assi->Kommentar_text = "VORIGE SEITE";
        Seite_zeigen(n);
        const std::string text = assi->Kommentar_text;
        if (n == 42) {
            // Page 42 is passed over and says nothing.
            EXPECT_EQ(text, "VORIGE SEITE");
            continue;
        }
        EXPECT_EQ(text.find("VORIGE SEITE"), std::string::npos) << n << ": no #d";
        EXPECT_EQ(anzeige.kommentar, text) << n;
        // Strips the driver's additions so that only the page's own words are counted against
        // 5..45.
        const std::string eigen = Ohne(Ohne(text, Ach_so), Hilfeende);
        EXPECT_GE(Woerter(eigen).size(), 5u) << n;
        EXPECT_LE(Woerter(eigen).size(), 45u) << n << ": " << eigen;
        // A page with a task may get the assistant's "Ach so" when it is already done.
        std::string voll = text;
        // A page with watched items may get "Ach so" appended later, so its text must still fit 7
        // lines with it.
        if (!assi->Beobachtete.Leer() && text.find(Ach_so) == std::string::npos)
            voll += "\r\n" + Ach_so;
        EXPECT_LE(Zeilen(voll), 7) << n << ": " << voll;
        EXPECT_EQ(text.find('#'), std::string::npos) << n << ": markup left over";
    }
}

TEST_F(SeitenLaborA, TargetsOfEveryPageLieInTheRangesOfTheirParticleType) {
    for (int n : Alle_Seiten()) {
        Seite_zeigen(n);
        Ziele_pruefen(n);
    }
}

TEST_F(SeitenLaborA, PagesThatOnlyExplainSetNoTask) {
    // Pages that only explain, and page 42, which is passed over.
    for (int n : {21, 22, 23, 24, 25, 26, 27, 31, 32, 41, 42}) {
        Seite_zeigen(n);
        EXPECT_TRUE(assi->Beobachtete.Leer()) << n;
        EXPECT_TRUE(Offen().Leer()) << n;
        EXPECT_FALSE(assi->Aufgaben.Enthaelt(aAllesFrei)) << n;
        EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv) << n;
        EXPECT_FALSE(assi->Knoepfe.JaNein_sichtbar) << n;
    }
}

// ------------------------------------------------------------------------------ chapter 0

TEST_F(SeitenLaborA, TheOverviewPutsTheLampOnTheBenchAndNamesTheComponents) {
    // The lamp is hidden beforehand so that pages 21 and 24 must show it again themselves.
    schalter.lampe_unterdrueckt = true;
    lab.Labor.Bauteilhinweise = false;
    Seite_zeigen(21);
    EXPECT_FALSE(schalter.lampe_unterdrueckt);
    EXPECT_TRUE(lab.Labor.Bauteilhinweise);
    for (const char* wort : {"Quelle", "Blende", "Lampe", "Schirm"})
        EXPECT_NE(anzeige.kommentar.find(wort), std::string::npos) << wort;
    schalter.lampe_unterdrueckt = true;
    Seite_zeigen(24);
    EXPECT_FALSE(schalter.lampe_unterdrueckt);
}

TEST_F(SeitenLaborA, ChapterOverviewWalksFromItsEntryToItsDonePage) {
    // Chapter 0 is pure reading: weiter through 21..27 in order.
    EXPECT_EQ(Kapitel_durchgehen(0), Nummern({{21, 27}}));
    EXPECT_TRUE(assi->Kapitel_erledigt(0));
    EXPECT_EQ(assi->Dialognummer, 30);
}

// ------------------------------------------------------------------------------ chapter 1

TEST_F(SeitenLaborA, Page33WantsTheApertureWindowOpenAndAdvancesWhenItOpens) {
    // Opening the aperture window meets page 33's single task. Page 34 then runs and jumps, so the
    // label reads 40.
    Seite_zeigen(33);
    EXPECT_EQ(assi->Beobachtete, (TAufgabenmenge{aBedienfensterBlende}));
    EXPECT_TRUE(assi->Soll.SollFensterBlende);
    EXPECT_EQ(assi->Aufgaben, (TAufgabenmenge{aBedienfensterBlende}));
    EXPECT_FALSE(assi->Knoepfe.Weiter_aktiv);
    EXPECT_TRUE(lab.Labor.Bauteilhinweise);
    // Only the aperture window may be opened, nothing inside it changed.
    EXPECT_FALSE(assi->Erlaubt(aBedienfensterQuelle));
    EXPECT_FALSE(assi->Erlaubt(aSpaltbreite));
    ASSERT_TRUE(Fenster_oeffnen(aBedienfensterBlende));
    EXPECT_EQ(assi->Dialognummer, 40); // page 34 ran and jumps to 41
    EXPECT_EQ(assi->Verlauf->Nummer, 34);
}

TEST_F(SeitenLaborA, Page34LetsTheUserSwitchAndKeepsWeiterEnabled) {
    // A trial page: the switches are free, and no automatic advance is made once they are used.
    Seite_zeigen(34);
    EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv);
    EXPECT_FALSE(lab.Labor.Bauteilhinweise);
    EXPECT_TRUE(assi->Aufgaben.Enthaelt(aKeinAutoWeiter));
    EXPECT_TRUE(assi->Erlaubt(aQuelleSchalter));
    EXPECT_TRUE(assi->Erlaubt(aLampeSchalter));
    EXPECT_FALSE(assi->Erlaubt(aTeiltyp));
    // Switching the source leaves the page where it is; the label stays 40.
    EXPECT_TRUE(Quelle_schalten());
    EXPECT_TRUE(lab.Quelle.An);
    // Nothing turns the page by itself.
    EXPECT_EQ(assi->Dialognummer, 40);
    EXPECT_EQ(assi->Verlauf->Nummer, 34);
    EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv);
}

TEST_F(SeitenLaborA, ChapterControlsWalksFromItsEntryToItsDonePage) {
    // Chapter 1 visits 31..34 and ticks only itself.
    EXPECT_EQ(Kapitel_durchgehen(1), Nummern({{31, 34}}));
    EXPECT_TRUE(assi->Kapitel_erledigt(1));
    EXPECT_FALSE(assi->Kapitel_erledigt(0));
}

// ------------------------------------------------------------------------------ chapter 2

TEST_F(SeitenLaborA, Page41SwitchesTheSourceOffAndPassesOverPage42) {
    // The source starts on so that page 41 has something to switch off through schalter, which is
    // counted once.
    lab.Quelle.Schalten(true);
    Seite_zeigen(41);
    EXPECT_FALSE(lab.Quelle.An);
    EXPECT_EQ(schalter.quellschaltungen, 1);
    EXPECT_EQ(assi->Dialognummer, 42);
    EXPECT_FALSE(assi->Aufgaben.Enthaelt(aQuelleSchalter));
    EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv);
    kurs->Assi_weiterClick();
    EXPECT_EQ(assi->Dialognummer, 43);

    // With the source off there is nothing to switch.
    Seite_zeigen(41);
    EXPECT_EQ(schalter.quellschaltungen, 1);
    EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv);
}

TEST_F(SeitenLaborA, Page42ExistsAndDoesNothing) {
    ASSERT_TRUE(TKurs::Seite_vorhanden(42));
    Seite_zeigen(42);
    EXPECT_EQ(assi->Dialognummer, 42);
    EXPECT_TRUE(assi->Aufgaben.Leer());
    EXPECT_TRUE(assi->Beobachtete.Leer());
}

TEST_F(SeitenLaborA, Page43WatchesTheSourceWindowAndAutoClearAndAdvancesWhenTheWindowOpens) {
    // Auto-clear starts on, so it already meets page 43's target.
    ASSERT_TRUE(lab.Schirm.Autoloeschen);
    Seite_zeigen(43);
    EXPECT_EQ(assi->Beobachtete, (TAufgabenmenge{aBedienfensterQuelle, aAutoloeschen}));
    EXPECT_TRUE(assi->Soll.SollFensterQuelle);
    EXPECT_TRUE(assi->Soll.SollAutoloeschen);
    // With the window closed only opening it is pending: permitted and required.
    EXPECT_EQ(assi->Aufgaben, (TAufgabenmenge{aBedienfensterQuelle}));
    EXPECT_FALSE(assi->Knoepfe.Weiter_aktiv);
    EXPECT_EQ(anzeige.kommentar.find(Ach_so), std::string::npos);
    EXPECT_TRUE(assi->Erlaubt(aBedienfensterQuelle));
    ASSERT_TRUE(Fenster_oeffnen(aBedienfensterQuelle));
    EXPECT_EQ(assi->Dialognummer, 44);
    EXPECT_EQ(assi->Verlauf->Nummer, 44);
}

TEST_F(SeitenLaborA, Page43WithTheWindowOpenSaysItFitsAlready) {
    // The window is already open: nothing is pending, "Ach so" is appended and the page waits for
    // weiter.
    anzeige.offene_fenster = {aBedienfensterQuelle};
    Seite_zeigen(43);
    EXPECT_TRUE(Offen().Leer());
    EXPECT_NE(anzeige.kommentar.find(Ach_so), std::string::npos);
    EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv);
    EXPECT_EQ(assi->Dialognummer, 43);
}

TEST_F(SeitenLaborA, Page43WithAutoClearOffAsksForItThroughTheScreenWindow) {
    // With auto-clear off, both items are pending, and the screen window is allowed so the switch
    // can be reached.
    lab.Schirm.Autoloeschen = false;
    Seite_zeigen(43);
    EXPECT_EQ(assi->Aufgaben, (TAufgabenmenge{aBedienfensterQuelle, aAutoloeschen}));
    EXPECT_TRUE(assi->Erlaubt(aBedienfensterSchirm));
    EXPECT_TRUE(assi->Erlaubt(aAutoloeschen));
}

TEST_F(SeitenLaborA, Page44AsksForNeutronsAndPage45ForElectronsOf25keV) {
    // The source window is already open, so Typ_waehlen needs no window step.
    anzeige.offene_fenster = {aBedienfensterQuelle};
    Seite_zeigen(44);
    EXPECT_EQ(assi->Beobachtete, (TAufgabenmenge{aTeiltyp}));
    EXPECT_EQ(assi->Soll.SollTeiltyp, 6);
    EXPECT_EQ(Offen(), (TAufgabenmenge{aTeiltyp}));
    EXPECT_FALSE(assi->Erlaubt(aEnergie));
    // Meeting page 44's only task moves the course to 45.
    ASSERT_TRUE(Typ_waehlen(6));
    ASSERT_EQ(assi->Dialognummer, 45);

    EXPECT_EQ(assi->Beobachtete, (TAufgabenmenge{aTeiltyp, aEnergie}));
    EXPECT_EQ(assi->Soll.SollTeiltyp, 3);
    EXPECT_EQ(assi->Soll.SollEnergie, 25);
    // The type alone leaves page 45 waiting, because its energy is still pending.
    ASSERT_TRUE(Typ_waehlen(3));
    EXPECT_EQ(assi->Dialognummer, 45);
    ASSERT_TRUE(Energie_stellen(25));
    // Page 46 ran: the chapter is done and the next weiter shows the aperture chapter.
    EXPECT_EQ(assi->Verlauf->Nummer, 46);
    EXPECT_EQ(assi->Dialognummer, 50);
    // What page 46 says about the wavelength is what the source shows.
    EXPECT_EQ(lab.Quelle.Wellenlaengentext(), "8 pm");
    EXPECT_NE(anzeige.kommentar.find("8 pm"), std::string::npos);
    lab.Versuch.Energie_setzen(100);
    EXPECT_EQ(lab.Quelle.Wellenlaengentext(), "4 pm");
    EXPECT_NE(anzeige.kommentar.find("4 pm"), std::string::npos);
}

// Page 46 frees the switch and the energy, and using them never turns the page.
TEST_F(SeitenLaborA, Page46LetsTheSourceFireAndTheEnergyChangeWithoutTurningThePage) {
    Seite_zeigen(46);
    EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv);
    EXPECT_TRUE(assi->Erlaubt(aQuelleSchalter));
    EXPECT_TRUE(assi->Erlaubt(aEnergie));
    EXPECT_FALSE(assi->Erlaubt(aTeiltyp));
    EXPECT_TRUE(Quelle_schalten());
    EXPECT_EQ(assi->Verlauf->Nummer, 46);
    EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv);
}

TEST_F(SeitenLaborA, ChapterSourceWalksFromItsEntryToItsDonePage) {
    // Type 0 makes page 44's type task pending at the start of the walk.
    lab.Versuch.Teilchentyp_setzen(0);
    // Page 42 is not in the list because it is passed over and never enters the history.
    EXPECT_EQ(Kapitel_durchgehen(2), (std::vector<int>{41, 43, 44, 45, 46}));
    EXPECT_TRUE(assi->Kapitel_erledigt(2));
    EXPECT_EQ(lab.Quelle.Teilchentyp, 3);
    EXPECT_EQ(lab.Quelle.Energie, 25);
    // The source window stays open after the walk.
    EXPECT_TRUE(anzeige.offene_fenster.count(aBedienfensterQuelle));
}

// ------------------------------------------------------------------------------ help entries

TEST_F(SeitenLaborA, HelpPagesLeaveTheLabFreeAndNeverTurnByThemselves) {
    // Every help page frees the whole lab and needs weiter to move on.
    for (int n : Hilfeseiten) {
        Seite_zeigen(n);
        EXPECT_EQ(assi->Aufgaben, (TAufgabenmenge{aAllesFrei, aKeinAutoWeiter})) << n;
        EXPECT_TRUE(assi->Beobachtete.Leer()) << n;
        EXPECT_TRUE(assi->Knoepfe.Weiter_aktiv) << n;
        EXPECT_TRUE(schalter.hilfekopf) << n;
        EXPECT_TRUE(assi->Erlaubt(aTeiltyp)) << n;
        EXPECT_TRUE(assi->Erlaubt(aLampeSchalter)) << n;
    }
}

// Each help entry runs from page 23 through its pages. Only the last page is labelled 1299 and
// carries the end marker, and one more weiter returns to 23.
TEST_F(SeitenLaborA, EachHelpEntryRunsThroughItsPagesAndReturnsToTheCoursePage) {
    const struct {
        int eintrag;
        std::vector<int> seiten;
    } eintraege[] = {
        {1030, Nummern({{1031, 1035}})}, {1040, Nummern({{1041, 1045}})}, {1100, {1101}}};
    for (const auto& e : eintraege) {
        Seite_zeigen(23);
        kurs->Hilfe_waehlen(e.eintrag);
        EXPECT_EQ(assi->Rueckkehr->Nummer, 23) << e.eintrag;
        for (size_t i = 0; i < e.seiten.size(); ++i) {
            EXPECT_EQ(assi->Verlauf->Nummer, e.seiten[i]) << e.eintrag;
            const bool letzte = i + 1 == e.seiten.size();
            EXPECT_EQ(assi->Dialognummer, letzte ? 1299 : e.seiten[i]) << e.seiten[i];
            EXPECT_EQ(anzeige.kommentar.find(Hilfeende) != std::string::npos, letzte)
                << e.seiten[i];
            kurs->Assi_weiterClick();
        }
        EXPECT_EQ(assi->Dialognummer, 23) << e.eintrag;
        EXPECT_EQ(assi->Verlauf->Nummer, 23) << e.eintrag;
        EXPECT_FALSE(schalter.hilfekopf);
    }
}

// Page 1101 is the last and only page of its entry, so its label reads 1299.
TEST_F(SeitenLaborA, TheLexiconSaysItIsNotThereYet) {
    Seite_zeigen(1101);
    EXPECT_EQ(
        anzeige.kommentar.rfind("Leider sind die Lexikoneinträge noch nicht verfügbar... ", 0), 0u)
        << anzeige.kommentar;
    EXPECT_EQ(assi->Dialognummer, 1299);
}

// An entry opened from a help page keeps the course page 25 as its return target. Four weiters go
// through 1042..1045, and the fifth returns.
TEST_F(SeitenLaborA, AHelpEntryOpenedFromAHelpPageKeepsTheCoursePageToReturnTo) {
    Seite_zeigen(25);
    kurs->Hilfe_waehlen(1030);
    kurs->Assi_weiterClick(); // 1032
    kurs->Hilfe_waehlen(1040);
    EXPECT_EQ(assi->Rueckkehr->Nummer, 25);
    for (int i = 0; i < 5; ++i)
        kurs->Assi_weiterClick();
    EXPECT_EQ(assi->Dialognummer, 25);
}

} // namespace
