// Experiment files (.zmk settings, .zmd hits, .zml history): the exact bytes written, reading
// them back, keeping foreign content of the settings file, defaults, the course chapter keys,
// damaged and hostile files, and safe saving that never damages the old files.

#include "model/Sprache.h"
#include "model/Versuchsdatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fresh folder under the temporary directory, removed again (with its rights restored).
class TOrdner {
public:
    TOrdner() {
        std::string muster = (fs::temp_directory_path() / "versuchsdatei-XXXXXX").string();
        if (!::mkdtemp(muster.data())) std::abort();
        pfad_ = muster;
    }
    ~TOrdner() {
        std::error_code f;
        for (const auto& e : fs::recursive_directory_iterator(pfad_, f))
            if (e.is_directory(f)) fs::permissions(e.path(), fs::perms::owner_all, f);
        fs::permissions(pfad_, fs::perms::owner_all, f);
        fs::remove_all(pfad_, f);
    }
    TOrdner(const TOrdner&) = delete;
    TOrdner& operator=(const TOrdner&) = delete;
    std::string operator/(const std::string& name) const { return (pfad_ / name).string(); }
    const fs::path& pfad() const { return pfad_; }
    // Names of everything in the folder, sorted.
    std::vector<std::string> Inhalt() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(pfad_))
            namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

private:
    fs::path pfad_;
};

std::string Lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Schreiben(const std::string& pfad, const std::string& inhalt) {
    std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
    f << inhalt;
}

// Lines joined with CR LF (each line ends with one).
std::string Crlf(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const auto& z : zeilen)
        s += z + "\r\n";
    return s;
}

// An experiment with every value away from its default.
TVersuchsdaten Volles_Beispiel() {
    TVersuchsdaten d;
    d.Teilchentyp = 5;
    d.Energie = 321;
    d.Quelle_an = true;
    d.Spalt1_offen = false;
    d.Spalt2_offen = true;
    d.Spaltabstand = 150;
    d.Spaltbreite = 40;
    d.Intensitaet = 12;
    d.Lichtwellenlaenge = 401;
    d.Lampe_vorhanden = false;
    d.Lampe_an = true;
    d.Theorie_zeigen = true;
    d.Auswertung_zeigen = true;
    d.Zoomindex = 1;
    d.Autoloeschen = false;
    d.Fotostreifen_zeigen = true;
    d.Legende_zeigen = true;
    d.Foto_vorhanden = {false, true, false, true};
    for (int k = 1; k <= 4; ++k)
        for (int i = 0; i < 37 * k; ++i)
            d.Trefferliste[k].push_back({static_cast<int16_t>(180 - 90 * (k - 1) - i % 80),
                                         static_cast<int16_t>(i % 401 - 200)});
    d.Schusszahl = 37 + 74 + 111 + 148;
    d.Fotoliste[1] = {{100, -200}, {179, 200}};
    d.Fotoliste[3] = {{-180, 0}};
    d.Legende[1] = {
        "Neutronen", "Energie: 5 µeV", "Spalten: 2", "Spaltbreite: 40 µm", "Spaltabstand: 150 µm",
        "Lampe aus", "Treffer: 2",     "Zoom: 10", "520 nm bei 40 % Intensität", "10-fach"};
    d.Legende[3].Typ = "Photonen – Grün";
    d.Legende[3].Zoom = "Zoom: 1 000 ‰ €";
    d.Lehrgang_aktiv = true;
    d.Kurs_moeglich = true;
    d.Labor_offen = {false, false, true, false, true, false};
    d.Klassik_erledigt = true;
    d.Quanten_offen = {false, true, true, false, true};
    d.Verlauf = {{57, true}, {56, false}, {-3, true}, {2147483647, false}};
    return d;
}

// The settings written for default data with one hit in strip 2 and photo 3 present: every
// section and key in the order of the file, umlauts as single Windows-1252 bytes.
std::vector<std::string> Erwartete_Zeilen() {
    return {"[Quelle]",
            "Teilchentyp=3",
            "Energie=100",
            "aktiv=0",
            "",
            "[Blende]",
            "Spalt 1=1",
            "Spalt 2=1",
            "Spaltabstand=700",
            "Spaltbreite=600",
            "",
            "[Lampe]",
            "Intensit\xE4t=85",
            "Wellenl\xE4nge=750",
            "moeglich=1",
            "aktiv=0",
            "",
            "[Schirm]",
            "Anzeige theo=0",
            "Anzeige auswert=0",
            "Zoom=4",
            "Autol\xF6schen=1",
            "Anzeige fotos=0",
            "Anzeige legende=0",
            "Foto 1=0",
            "Foto 2=0",
            "Foto 3=1",
            "Trefferanzahl aller Streifen=1",
            "Trefferzahl Streifen 1=0",
            "Trefferzahl Streifen 2=1",
            "Trefferzahl Streifen 3=0",
            "Trefferzahl Streifen 4=0",
            "Trefferzahl Foto 1=0",
            "Trefferzahl Foto 2=0",
            "Trefferzahl Foto 3=0",
            "",
            "[Legende]",
            "Typ 1=kein Foto",
            "Energie 1=",
            "Spalten 1=",
            "Spaltbreite 1=",
            "Spaltabstand 1=",
            "Beleuchtung 1=",
            "Treffer 1=",
            "Zoom 1=",
            "Beleuchtungsdaten 1=",
            "Zoomwert 1=",
            "Typ 2=kein Foto",
            "Energie 2=",
            "Spalten 2=",
            "Spaltbreite 2=",
            "Spaltabstand 2=",
            "Beleuchtung 2=",
            "Treffer 2=",
            "Zoom 2=",
            "Beleuchtungsdaten 2=",
            "Zoomwert 2=",
            "Typ 3=Gr\xFCn \x96 \xDC",
            "Energie 3=",
            "Spalten 3=",
            "Spaltbreite 3=",
            "Spaltabstand 3=",
            "Beleuchtung 3=",
            "Treffer 3=",
            "Zoom 3=",
            "Beleuchtungsdaten 3=",
            "Zoomwert 3=",
            "",
            "[Lehrgang]",
            "aktiv=0",
            "m\xF6glich=0",
            "Labor - \xDC"
            "berblick=1",
            "Labor - Steuerung=1",
            "Labor - Quelle=1",
            "Labor - Blende=1",
            "Labor - Lampe=1",
            "Labor - Schirm=1",
            "Klassik=0",
            "Quanten - Elektronen=1",
            "Quanten - Neutronen=1",
            "Quanten - Atome=1",
            "Quanten - Eigenschaften=1",
            "Quanten - Reduktion=1"};
}

TVersuchsdaten Kleines_Beispiel() {
    TVersuchsdaten d;
    d.Trefferliste[2] = {{-1, 17}};
    d.Schusszahl = 1;
    d.Foto_vorhanden[3] = true;
    d.Legende[3].Typ = "Grün – Ü";
    return d;
}

// Reads settings text alone (no hit file: the lists stay empty).
TVersuchsdaten Aus_Einstellungen(const std::string& text,
                                 std::vector<std::string>* hinweise = nullptr,
                                 TAngekuendigt* anzahl = nullptr) {
    TVersuchsdaten d;
    std::vector<std::string> h;
    const TAngekuendigt a = Einstellungen_aus_Text(text, d, h);
    if (hinweise) *hinweise = h;
    if (anzahl) *anzahl = a;
    return d;
}

bool Enthaelt(const std::vector<std::string>& hinweise, const std::string& teil) {
    for (const auto& h : hinweise)
        if (h.find(teil) != std::string::npos) return true;
    return false;
}

// The messages are language texts: these tests read them in German, whatever language a test
// before left loaded.
class Versuchsdatei : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt")); }
};

// ---------------------------------------------------------------- writing

TEST_F(Versuchsdatei, EinstellungenExaktInWindows1252) {
    const std::string text = Einstellungen_als_Text(Kleines_Beispiel());
    EXPECT_EQ(text, Crlf(Erwartete_Zeilen()));
    // Single bytes, never the two-byte UTF-8 forms of the umlauts.
    EXPECT_EQ(text.find('\xC3'), std::string::npos);
    EXPECT_NE(text.find("Intensit\xE4t="), std::string::npos);
}

// A legend in a language beyond Windows-1252 (Turkish ı, ş, ğ came back as "?") survives a
// save: such a file is written whole as UTF-8 behind a byte order mark, a German one stays
// Windows-1252 for older readers, and foreign content of the old file is kept either way.
TEST_F(Versuchsdatei, JederBeschriftungstextKommtUnverlorenZurueck) {
    const std::string Kennung = "\xEF\xBB\xBF";
    struct TFall {
        std::string text;
        bool utf8;
    };
    const TFall faelle[] = {
        {"Photonen \u2013 Gr\u00FCn, 1 000 \u2030 \u20AC \u00B5m \u0178", false},
        {"Yar\u0131k aral\u0131\u011F\u0131: 700 nm", true},
        {"I\u015F\u0131k \u015Fiddeti %85 \u00B7 \u011Fe\u00E7ersiz", true},
        {"\u03BB = 4 pm \u2192 \u0394x", true},
        {"Spalt \U0001F600", true}, // four bytes in UTF-8
    };
    for (const TFall& f : faelle) {
        TOrdner o;
        // The old file has a foreign note with an umlaut and a byte the code page leaves
        // undefined; both must stay what they were.
        Schreiben(o / "t.zmk", "; Notiz f\xFCr sp\xE4ter \x81\r\n[Quelle]\r\nTeilchentyp=4\r\n");
        TVersuchsdaten d = Volles_Beispiel();
        d.Legende[2].Beleuchtung = f.text;
        d.Legende[3].Typ = f.text;
        std::string fehler;
        ASSERT_TRUE(Versuch_schreiben(o / "t.zmk", d, fehler)) << fehler;
        const std::string datei = Lesen(o / "t.zmk");
        const std::string notiz = f.utf8 ? "; Notiz f\u00FCr sp\u00E4ter \u0081\r\n"
                                         : "; Notiz f\xFCr sp\xE4ter \x81\r\n";
        EXPECT_EQ(datei.substr(0, 3) == Kennung, f.utf8) << f.text;
        EXPECT_EQ(datei.substr(f.utf8 ? 3 : 0, notiz.size()), notiz) << f.text;
        EXPECT_NE(datei.find(f.utf8 ? "Intensit\u00E4t=12" : "Intensit\xE4t=12"),
                  std::string::npos)
            << f.text;
        TVersuchsdaten gelesen;
        const TLadebericht b = Versuch_lesen(o / "t.zmk", gelesen);
        ASSERT_TRUE(b.Ok) << b.Fehler;
        EXPECT_TRUE(b.Hinweise.empty()) << b.Hinweise.front();
        EXPECT_EQ(gelesen.Legende[3].Typ, f.text);
        EXPECT_EQ(gelesen, d) << f.text;
        // Saved again unchanged: the same bytes.
        ASSERT_TRUE(Versuch_schreiben(o / "t.zmk", gelesen, fehler)) << fehler;
        EXPECT_EQ(Lesen(o / "t.zmk"), datei) << f.text;
        // Once the legend is German again the file goes back to Windows-1252, note and all.
        ASSERT_TRUE(Versuch_schreiben(o / "t.zmk", Kleines_Beispiel(), fehler)) << fehler;
        const std::string deutsch = Lesen(o / "t.zmk");
        const std::string anfang = "; Notiz f\xFCr sp\xE4ter \x81\r\n[Quelle]";
        EXPECT_EQ(deutsch.substr(0, anfang.size()), anfang) << f.text;
        EXPECT_NE(deutsch.find("Typ 3=Gr\xFCn \x96 \xDC\r\n"), std::string::npos);
        EXPECT_EQ(deutsch.find('\xC3'), std::string::npos);
    }
}

TEST_F(Versuchsdatei, TrefferUndVerlaufExakt) {
    TVersuchsdaten d;
    d.Trefferliste[1] = {{100, -5}, {-2, 3}};
    d.Fotoliste[2] = {{-1, 200}};
    EXPECT_EQ(Treffer_als_Bytes(d), std::string("\x64\x00\xFB\xFF"
                                                "\xFE\xFF\x03\x00"
                                                "\xFF\xFF\xC8\x00",
                                                12));
    // Newest first; the link word is non-zero except in the last record.
    const std::string v = Verlauf_als_Bytes({{0x01020304, true}, {-2, false}});
    ASSERT_EQ(v.size(), 24u);
    EXPECT_EQ(v.substr(0, 5), std::string("\x04\x03\x02\x01\x01", 5));
    EXPECT_EQ(v.substr(5, 3), std::string(3, '\0'));
    EXPECT_NE(v.substr(8, 4), std::string(4, '\0'));
    EXPECT_EQ(v.substr(12, 5), std::string("\xFE\xFF\xFF\xFF\x00", 5));
    EXPECT_EQ(v.substr(20, 4), std::string(4, '\0'));
    EXPECT_EQ(Verlauf_als_Bytes({}), "");
}

TEST_F(Versuchsdatei, RundreiseAllerWerte) {
    TOrdner o;
    const TVersuchsdaten d = Volles_Beispiel();
    std::string fehler;
    ASSERT_TRUE(Versuch_schreiben(o / "alles.zmk", d, fehler)) << fehler;
    EXPECT_EQ(o.Inhalt(), (std::vector<std::string>{"alles.zmd", "alles.zmk", "alles.zml"}));
    EXPECT_EQ(Lesen(o / "alles.zmd").size(), 4u * (370 + 3));
    EXPECT_EQ(Lesen(o / "alles.zml").size(), 12u * 4);

    TVersuchsdaten gelesen;
    gelesen.Energie = 7; // every value must come from the files
    const TLadebericht b = Versuch_lesen(o / "alles.zmk", gelesen);
    ASSERT_TRUE(b.Ok) << b.Fehler;
    EXPECT_TRUE(b.Einstellungen_gefunden);
    EXPECT_TRUE(b.Treffer_gelesen);
    EXPECT_TRUE(b.Verlauf_gelesen);
    EXPECT_TRUE(b.Hinweise.empty()) << b.Hinweise.front();
    EXPECT_EQ(gelesen, d);
    EXPECT_EQ(gelesen.Legende[3].Zoom, "Zoom: 1 000 ‰ €");

    // Saving again over the same files gives the same bytes.
    const std::string vorher = Lesen(o / "alles.zmk");
    ASSERT_TRUE(Versuch_schreiben(o / "alles.zmk", gelesen, fehler)) << fehler;
    EXPECT_EQ(Lesen(o / "alles.zmk"), vorher);
    EXPECT_EQ(o.Inhalt().size(), 3u); // no temporary file left behind
}

TEST_F(Versuchsdatei, FremderInhaltBleibtErhalten) {
    // LF line ends, a comment, a foreign section, foreign keys, blanks around "=", our keys in
    // another order and a key the program does not know, no line end at the end.
    const std::string alt = "; Versuch von Anna\n"
                            "[Notizen]\n"
                            "Text=Interferenz gesehen\n"
                            "\n"
                            "[Quelle]\n"
                            "Energie = 5\n"
                            "Farbe=rot\n"
                            "Teilchentyp=1\n"
                            "\n"
                            "[Lehrgang]\n"
                            "; Kapitel\n"
                            "Klassik=0\n"
                            "[Ende]\n"
                            "x=1";
    TVersuchsdaten d;
    d.Energie = 250;
    d.Teilchentyp = 2;
    d.Klassik_erledigt = true;
    const std::string neu = Einstellungen_als_Text(d, alt);
    const std::string erwartet_anfang = "; Versuch von Anna\n"
                                        "[Notizen]\n"
                                        "Text=Interferenz gesehen\n"
                                        "\n"
                                        "[Quelle]\n"
                                        "Energie=250\n"
                                        "Farbe=rot\n"
                                        "Teilchentyp=2\n"
                                        "aktiv=0\n"
                                        "\n"
                                        "[Lehrgang]\n"
                                        "; Kapitel\n"
                                        "Klassik=1\n"
                                        "aktiv=0\n"
                                        "m\xF6glich=0\n";
    ASSERT_EQ(neu.substr(0, erwartet_anfang.size()), erwartet_anfang);
    // After the Lehrgang keys the foreign section, then the sections the file lacked.
    const std::string rest = neu.substr(erwartet_anfang.size());
    const auto ende = rest.find("[Ende]\nx=1\n\n[Blende]\nSpalt 1=1\n");
    ASSERT_NE(ende, std::string::npos) << rest;
    EXPECT_LT(rest.find("Quanten - Reduktion=1\n"), ende);
    EXPECT_LT(rest.find("[Blende]"), rest.find("[Lampe]"));
    EXPECT_LT(rest.find("[Lampe]"), rest.find("[Schirm]"));
    EXPECT_LT(rest.find("[Schirm]"), rest.find("[Legende]"));
    EXPECT_EQ(neu.find('\r'), std::string::npos); // the file's own line ends
    EXPECT_EQ(neu.find("Klassik=0"), std::string::npos);

    // Read back, it gives d; writing again changes nothing.
    EXPECT_EQ(Aus_Einstellungen(neu), d);
    EXPECT_EQ(Einstellungen_als_Text(d, neu), neu);
}

TEST_F(Versuchsdatei, FremderInhaltUeberDieDatei) {
    TOrdner o;
    const std::string alt = "[Quelle]\r\nTeilchentyp=9\r\n;bleibt\r\n[Eigenes]\r\nA=B\r\n";
    Schreiben(o / "v.zmk", alt);
    std::string fehler;
    ASSERT_TRUE(Versuch_schreiben(o / "v.zmk", Kleines_Beispiel(), fehler)) << fehler;
    const std::string neu = Lesen(o / "v.zmk");
    // New keys of a section follow its last non-blank line, here the comment.
    const std::string anfang =
        "[Quelle]\r\nTeilchentyp=3\r\n;bleibt\r\nEnergie=100\r\naktiv=0\r\n[Eigenes]\r\n";
    EXPECT_EQ(neu.substr(0, anfang.size()), anfang);
    EXPECT_NE(neu.find("[Eigenes]\r\nA=B\r\n\r\n[Blende]\r\n"), std::string::npos);
}

// ---------------------------------------------------------------- reading

TEST_F(Versuchsdatei, FehlendeDateiGibtVorgaben) {
    TOrdner o;
    TVersuchsdaten d = Volles_Beispiel();
    const TLadebericht b = Versuch_lesen(o / "leer.zmk", d);
    ASSERT_TRUE(b.Ok) << b.Fehler;
    EXPECT_FALSE(b.Einstellungen_gefunden);
    EXPECT_FALSE(b.Treffer_gelesen);
    EXPECT_FALSE(b.Verlauf_gelesen);
    EXPECT_TRUE(Enthaelt(b.Hinweise, "Grundeinstellungen"));
    EXPECT_EQ(d, TVersuchsdaten{});
    // The defaults of the table.
    EXPECT_EQ(d.Teilchentyp, 3);
    EXPECT_EQ(d.Zoomindex, 4);
    EXPECT_TRUE(d.Lampe_vorhanden);
    EXPECT_TRUE(d.Autoloeschen);
    EXPECT_EQ(d.Legende[2].Typ, "kein Foto");
    EXPECT_EQ(d.Legende[2].Energie, "");
    EXPECT_EQ(Kapitelworte(d), (TKapitelworte{0x3F, 0x40, 0x0F80}));
}

TEST_F(Versuchsdatei, FehlendeSchluesselGebenVorgaben) {
    std::vector<std::string> h;
    const TVersuchsdaten d =
        Aus_Einstellungen("[Quelle]\nEnergie=42\n[Lampe]\nmoeglich=0\n[Schirm]\nZoom=2\n", &h);
    TVersuchsdaten erwartet;
    erwartet.Energie = 42;
    erwartet.Lampe_vorhanden = false;
    erwartet.Zoomindex = 2;
    EXPECT_EQ(d, erwartet);
    EXPECT_TRUE(h.empty());
}

TEST_F(Versuchsdatei, SchreibweiseUndZeilenenden) {
    // CR LF and LF mixed, blanks and tabs around "=", any non-zero number is true; keys and
    // sections are compared exactly (case matters), the first of a duplicate wins.
    const std::string text = "[Schirm]\r\n  Anzeige theo \t=\t -7 \r\nAutol\xF6schen=0\n"
                             "zoom=1\r\nZoom=3\r\nZoom=5\n"
                             "[schirm]\nZoom=0\n"
                             "[Lehrgang]\nm\xF6glich=1\nLabor - \xDC"
                             "berblick=0\n"
                             "[Schirm]\nAnzeige fotos=1\n";
    const TVersuchsdaten d = Aus_Einstellungen(text);
    EXPECT_TRUE(d.Theorie_zeigen);
    EXPECT_FALSE(d.Autoloeschen);
    EXPECT_EQ(d.Zoomindex, 3);
    EXPECT_TRUE(d.Kurs_moeglich);
    EXPECT_FALSE(d.Labor_offen[0]);
    EXPECT_FALSE(d.Fotostreifen_zeigen); // only the first [Schirm] counts
    // The same keys in UTF-8 are not ours.
    const TVersuchsdaten u = Aus_Einstellungen("[Schirm]\nAutolöschen=0\n[Lehrgang]\nmöglich=1\n");
    EXPECT_TRUE(u.Autoloeschen);
    EXPECT_FALSE(u.Kurs_moeglich);
    // Captions: Windows-1252 to UTF-8, blanks trimmed, control characters dropped.
    const TVersuchsdaten l =
        Aus_Einstellungen("[Legende]\nTyp 2=  \x80 5 \xB5m\x01\t\x81 \nZoom 1=\n");
    EXPECT_EQ(l.Legende[2].Typ, "€ 5 µm?");
    EXPECT_EQ(l.Legende[1].Zoom, "");
    EXPECT_EQ(l.Legende[1].Typ, "kein Foto");
}

TEST_F(Versuchsdatei, KlassikHatDenUmgekehrtenSinn) {
    // "Klassik" true = chapter 6 done; "Labor - Quelle" true = chapter 2 not done.
    const TVersuchsdaten d = Aus_Einstellungen("[Lehrgang]\nKlassik=1\nLabor - Quelle=1\n"
                                               "Labor - Steuerung=0\nQuanten - Atome=0\n");
    const TKapitelworte w = Kapitelworte(d);
    EXPECT_EQ(w.Klassisch, 0);
    EXPECT_EQ(w.Labor, 0x3F & ~0x02);
    EXPECT_EQ(w.Quanten, 0x0F80 & ~(1 << 9));
    EXPECT_TRUE(w.Labor & (1 << 2));

    TVersuchsdaten e;
    Kapitelworte_setzen(e, {0x0004, 0x0040, 0x0100});
    EXPECT_EQ(e.Labor_offen, (std::array<bool, 6>{false, false, true, false, false, false}));
    EXPECT_FALSE(e.Klassik_erledigt);
    EXPECT_EQ(e.Quanten_offen, (std::array<bool, 5>{false, true, false, false, false}));
    const std::string text = Einstellungen_als_Text(e);
    EXPECT_NE(text.find("Klassik=0\r\n"), std::string::npos);
    EXPECT_NE(text.find("Labor - Quelle=1\r\n"), std::string::npos);
    EXPECT_NE(text.find("Labor - Lampe=0\r\n"), std::string::npos);
    Kapitelworte_setzen(e, {0, 0, 0});
    EXPECT_NE(Einstellungen_als_Text(e).find("Klassik=1\r\n"), std::string::npos);
    // Every combination survives the way through the keys.
    for (uint16_t labor : {0x00, 0x15, 0x2A, 0x3F})
        for (uint16_t klassisch : {0x00, 0x40})
            for (uint16_t quanten : {0x0000, 0x0A80, 0x0500, 0x0F80}) {
                TVersuchsdaten x;
                Kapitelworte_setzen(x, {labor, klassisch, quanten});
                EXPECT_EQ(Kapitelworte(Aus_Einstellungen(Einstellungen_als_Text(x))),
                          (TKapitelworte{labor, klassisch, quanten}));
            }
}

TEST_F(Versuchsdatei, FeindlicheWerteWerdenBegrenzt) {
    std::vector<std::string> h;
    TAngekuendigt anzahl{};
    const TVersuchsdaten d = Aus_Einstellungen(
        "[Quelle]\nTeilchentyp=99\nEnergie=99999999999999999999999999\naktiv=abc\n"
        "[Blende]\nSpaltabstand=-5\nSpaltbreite=12abc\nSpalt 1\n"
        "[Lampe]\nIntensit\xE4t=0\nWellenl\xE4nge=2147483648\n"
        "[Schirm]\nZoom=-3\nTrefferzahl Streifen 1=-40\nTrefferzahl Foto 2=123456789012\n"
        "Trefferanzahl aller Streifen=-1\n",
        &h, &anzahl);
    EXPECT_EQ(d.Teilchentyp, 9);
    EXPECT_EQ(d.Energie, 500);
    EXPECT_FALSE(d.Quelle_an);     // not a number: the default
    EXPECT_EQ(d.Spaltabstand, 1);  // Cs atoms: 1..200
    EXPECT_EQ(d.Spaltbreite, 100); // not a number: the default 600, fitted to the type
    EXPECT_TRUE(d.Spalt1_offen);   // a line without "=" is no key
    EXPECT_EQ(d.Intensitaet, 1);
    EXPECT_EQ(d.Lichtwellenlaenge, 780);
    EXPECT_EQ(d.Zoomindex, 0);
    EXPECT_EQ(anzahl[0], 0);
    EXPECT_EQ(anzahl[5], 123456789012);
    EXPECT_TRUE(Enthaelt(h, "Teilchentyp"));
    EXPECT_TRUE(Enthaelt(h, "\u201E12abc\u201C"));
    EXPECT_TRUE(Enthaelt(h, "negativ"));
    // The slit ranges follow the type read before them.
    const TVersuchsdaten k = Aus_Einstellungen("[Quelle]\nTeilchentyp=0\n"
                                               "[Blende]\nSpaltabstand=700\nSpaltbreite=600\n");
    EXPECT_EQ(k.Spaltabstand, 25);
    EXPECT_EQ(k.Spaltbreite, 25);
    // Missing slit keys: the defaults 700 and 600, silently fitted to the balls' range.
    std::vector<std::string> still;
    const TVersuchsdaten v = Aus_Einstellungen("[Quelle]\nTeilchentyp=0\n", &still);
    EXPECT_EQ(v.Spaltabstand, 25);
    EXPECT_EQ(v.Spaltbreite, 25);
    EXPECT_TRUE(still.empty());
}

TEST_F(Versuchsdatei, TrefferzahlenUndSchusszahl) {
    TOrdner o;
    // 10002 hits announced for strip 2 (two more than a list holds), 1 for photo 1, and a
    // Schusszahl that does not fit.
    Schreiben(o / "t.zmk", "[Schirm]\nTrefferzahl Streifen 2=10002\nTrefferzahl Foto 1=1\n"
                           "Trefferanzahl aller Streifen=5\n");
    std::string treffer;
    for (int i = 0; i < 10002; ++i)
        treffer += std::string("\x0A\x00\x05\x00", 4);
    treffer += std::string("\x00\x80\xFF\x7F", 4); // photo 1: far off the screen
    treffer += "Rest ohne Bedeutung";
    Schreiben(o / "t.zmd", treffer);
    TVersuchsdaten d;
    const TLadebericht b = Versuch_lesen(o / "t.zmk", d);
    ASSERT_TRUE(b.Ok) << b.Fehler;
    ASSERT_EQ(d.Trefferliste[2].size(), 10000u);
    EXPECT_EQ(d.Trefferliste[2].back(), (TSchirmtreffer{10, 5}));
    ASSERT_EQ(d.Fotoliste[1].size(), 1u);
    EXPECT_EQ(d.Fotoliste[1][0], (TSchirmtreffer{-180, 200}));
    EXPECT_EQ(d.Schusszahl, 10000);
    EXPECT_TRUE(Enthaelt(b.Hinweise, "nur die ersten 10000"));
    EXPECT_TRUE(Enthaelt(b.Hinweise, "außerhalb des Schirms"));
    EXPECT_TRUE(Enthaelt(b.Hinweise, "es gilt 10000"));
}

TEST_F(Versuchsdatei, KurzeTrefferdateiIstEinFehler) {
    TOrdner o;
    Schreiben(o / "k.zmk", "[Quelle]\nEnergie=7\n[Schirm]\nTrefferzahl Streifen 1=2\n"
                           "Trefferzahl Foto 3=2\n");
    Schreiben(o / "k.zmd", std::string(13, '\x01')); // three records and a byte, four announced
    TVersuchsdaten d = Volles_Beispiel();
    const TLadebericht b = Versuch_lesen(o / "k.zmk", d);
    EXPECT_FALSE(b.Ok);
    EXPECT_NE(b.Fehler.find("kürzer als angekündigt"), std::string::npos) << b.Fehler;
    EXPECT_NE(b.Fehler.find("4 Treffer"), std::string::npos) << b.Fehler;
    EXPECT_EQ(d, Volles_Beispiel()); // the caller's data untouched
}

TEST_F(Versuchsdatei, FehlendeTrefferUndVerlaufWerdenGemeldet) {
    TOrdner o;
    TVersuchsdaten voll = Volles_Beispiel();
    std::string fehler;
    ASSERT_TRUE(Versuch_schreiben(o / "f.zmk", voll, fehler)) << fehler;
    fs::remove(o / "f.zmd");
    fs::remove(o / "f.zml");
    TVersuchsdaten d;
    const TLadebericht b = Versuch_lesen(o / "f.zmk", d);
    ASSERT_TRUE(b.Ok) << b.Fehler;
    EXPECT_FALSE(b.Treffer_gelesen);
    EXPECT_FALSE(b.Verlauf_gelesen);
    EXPECT_TRUE(Enthaelt(b.Hinweise, "ohne Treffer"));
    EXPECT_TRUE(Enthaelt(b.Hinweise, "Verlaufsdatei"));
    EXPECT_TRUE(d.Verlauf.empty());
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(d.Trefferliste[k].empty());
    EXPECT_EQ(d.Schusszahl, 0); // no hits, whatever the settings announced
    EXPECT_EQ(d.Energie, voll.Energie);
    EXPECT_EQ(d.Legende, voll.Legende);

    // An empty history file is read (no pages), not skipped.
    Schreiben(o / "f.zml", "");
    TVersuchsdaten e;
    EXPECT_TRUE(Versuch_lesen(o / "f.zmk", e).Verlauf_gelesen);
}

TEST_F(Versuchsdatei, BeschaedigterVerlauf) {
    std::vector<TVerlaufseintrag> v{{9, true}};
    std::string fehler;
    EXPECT_FALSE(Verlauf_aus_Bytes(std::string(25, '\0'), v, fehler));
    EXPECT_NE(fehler.find("unvollständig"), std::string::npos);
    EXPECT_EQ(v.size(), 1u);
    // The link word is not trusted: records are read to the end of the file.
    std::string bytes = Verlauf_als_Bytes({{1, false}, {2, true}, {3, false}});
    bytes[8] = bytes[9] = bytes[10] = bytes[11] = 0;
    bytes[16] = '\x07'; // any non-zero Antwort byte is true
    ASSERT_TRUE(Verlauf_aus_Bytes(bytes, v, fehler));
    EXPECT_EQ(v, (std::vector<TVerlaufseintrag>{{1, false}, {2, true}, {3, false}}));
    EXPECT_FALSE(
        Verlauf_aus_Bytes(std::string(12 * (Hoechste_Verlaufslaenge + 1), '\0'), v, fehler));

    TOrdner o;
    Schreiben(o / "g.zmk", "");
    Schreiben(o / "g.zml", std::string(12 * Hoechste_Verlaufslaenge + 12, '\x01'));
    TVersuchsdaten d;
    const TLadebericht b = Versuch_lesen(o / "g.zmk", d);
    EXPECT_FALSE(b.Ok);
    EXPECT_NE(b.Fehler.find("zu groß"), std::string::npos) << b.Fehler;
}

TEST_F(Versuchsdatei, ZuGrosseOderKaputteEinstellungsdatei) {
    TOrdner o;
    Schreiben(o / "gross.zmk", std::string(Hoechste_Einstellungsgroesse + 1, 'x'));
    TVersuchsdaten d;
    TLadebericht b = Versuch_lesen(o / "gross.zmk", d);
    EXPECT_FALSE(b.Ok);
    EXPECT_NE(b.Fehler.find("zu groß"), std::string::npos) << b.Fehler;

    // Binary garbage is read without harm: nothing in it is a key.
    std::string muell;
    std::mt19937 zufall(7);
    for (int i = 0; i < 200000; ++i)
        muell.push_back(static_cast<char>(zufall()));
    Schreiben(o / "muell.zmk", muell);
    b = Versuch_lesen(o / "muell.zmk", d);
    EXPECT_TRUE(b.Ok) << b.Fehler;

    // A byte order mark: the text is taken as UTF-8.
    const TVersuchsdaten u =
        Aus_Einstellungen("\xEF\xBB\xBF[Lampe]\r\nIntensität=33\r\n[Legende]\r\nTyp 1=Grün\r\n");
    EXPECT_EQ(u.Intensitaet, 33);
    EXPECT_EQ(u.Legende[1].Typ, "Grün");
    // Writing into such a file leaves plain Windows-1252.
    const std::string neu = Einstellungen_als_Text(u, "\xEF\xBB\xBF[X]\r\nä=1\r\n");
    EXPECT_EQ(neu.substr(0, 13), "[X]\r\n\xE4=1\r\n\r\n[");
}

TEST_F(Versuchsdatei, PipeUndOrdnerHaengenNicht) {
    // Should a read block after all, the alarm ends the test program instead of hanging it.
    struct TWecker {
        TWecker() { ::alarm(60); }
        ~TWecker() { ::alarm(0); }
    } wecker;
    TOrdner o;
    ASSERT_EQ(::mkfifo((o / "pipe.zmk").c_str(), 0600), 0);
    fs::create_directory(o / "ordner.zmk");
    const auto start = std::chrono::steady_clock::now();
    TVersuchsdaten d;
    TLadebericht b = Versuch_lesen(o / "pipe.zmk", d);
    EXPECT_FALSE(b.Ok);
    EXPECT_NE(b.Fehler.find("keine gewöhnliche Datei"), std::string::npos) << b.Fehler;
    b = Versuch_lesen(o / "ordner.zmk", d);
    EXPECT_FALSE(b.Ok);
    // Companions that are a pipe and a folder are skipped.
    Schreiben(o / "p.zmk", "[Schirm]\nTrefferzahl Streifen 1=1\n");
    ASSERT_EQ(::mkfifo((o / "p.zmd").c_str(), 0600), 0);
    fs::create_directory(o / "p.zml");
    b = Versuch_lesen(o / "p.zmk", d);
    EXPECT_TRUE(b.Ok) << b.Fehler;
    EXPECT_FALSE(b.Treffer_gelesen);
    EXPECT_FALSE(b.Verlauf_gelesen);
    // Saving onto them is refused before anything is written.
    std::string fehler;
    EXPECT_FALSE(Versuch_schreiben(o / "pipe.zmk", d, fehler));
    EXPECT_NE(fehler.find("keine gewöhnliche Datei"), std::string::npos) << fehler;
    EXPECT_FALSE(Versuch_schreiben(o / "p.zmk", d, fehler));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(o.Inhalt(),
              (std::vector<std::string>{"ordner.zmk", "p.zmd", "p.zmk", "p.zml", "pipe.zmk"}));
    // Links to /dev/zero as companions: not regular files, skipped, no endless read.
    Schreiben(o / "z.zmk", "[Schirm]\nTrefferzahl Streifen 1=1\n");
    fs::create_symlink("/dev/zero", o / "z.zmd");
    fs::create_symlink("/dev/zero", o / "z.zml");
    b = Versuch_lesen(o / "z.zmk", d);
    EXPECT_TRUE(b.Ok) << b.Fehler;
    EXPECT_FALSE(b.Treffer_gelesen);
    EXPECT_FALSE(b.Verlauf_gelesen);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(Versuchsdatei, Begleitnamen) {
    EXPECT_EQ(Begleitname("/a/b/versuch.zmk", 'd'), "/a/b/versuch.zmd");
    EXPECT_EQ(Begleitname("/a/b/versuch.zmk", 'l'), "/a/b/versuch.zml");
    EXPECT_EQ(Begleitname("versuch.txt", 'd'), "versuch.txd");
    EXPECT_EQ(Begleitname("versuch.zmä", 'l'), "versuch.zml"); // the whole last character
    EXPECT_EQ(Begleitname("x", 'd'), "d");
    EXPECT_EQ(Begleitname("", 'd'), "");

    // A path not ending in "k" gets its companions the same way.
    TOrdner o;
    std::string fehler;
    ASSERT_TRUE(Versuch_schreiben(o / "mein.versuch", Kleines_Beispiel(), fehler)) << fehler;
    EXPECT_EQ(o.Inhalt(),
              (std::vector<std::string>{"mein.versucd", "mein.versuch", "mein.versucl"}));
    TVersuchsdaten d;
    ASSERT_TRUE(Versuch_lesen(o / "mein.versuch", d).Ok);
    EXPECT_EQ(d, Kleines_Beispiel());
    // A name whose companion would be the file itself is refused.
    EXPECT_FALSE(Versuch_schreiben(o / "falsch.zmd", d, fehler));
    EXPECT_NE(fehler.find(".zmk"), std::string::npos);
    EXPECT_FALSE(Versuch_schreiben("", d, fehler));
    EXPECT_FALSE(Versuch_lesen("", d).Ok);
}

TEST_F(Versuchsdatei, Windows1252) {
    EXPECT_EQ(Nach_Windows1252("äöüÄÖÜß€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ µ"),
              "\xE4\xF6\xFC\xC4\xD6\xDC\xDF\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
              "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F \xB5");
    EXPECT_EQ(Aus_Windows1252("\xE4\x80\x9F\xFF"), "ä€Ÿÿ");
    // Undefined bytes, missing characters and broken UTF-8 become "?".
    EXPECT_EQ(Aus_Windows1252("\x81\x8D\x8F\x90\x9D"), "?????");
    EXPECT_EQ(Nach_Windows1252("Ω\xC3(\xE2\x82"), "??"
                                                  "(??");
    for (int b = 0; b < 256; ++b) {
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
        const std::string s(1, static_cast<char>(b));
        EXPECT_EQ(Nach_Windows1252(Aus_Windows1252(s)), s) << b;
    }
}

TEST_F(Versuchsdatei, RechteBleibenBeimUeberschreiben) {
    TOrdner o;
    std::string fehler;
    ASSERT_TRUE(Versuch_schreiben(o / "r.zmk", Kleines_Beispiel(), fehler));
    fs::permissions(o / "r.zmk", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(Versuch_schreiben(o / "r.zmk", Volles_Beispiel(), fehler)) << fehler;
    EXPECT_EQ(fs::status(o / "r.zmk").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // A link to the settings file stays a link; the file it names is replaced.
    fs::create_symlink("r.zmk", o / "link.zmk");
    ASSERT_TRUE(Versuch_schreiben(o / "link.zmk", Kleines_Beispiel(), fehler)) << fehler;
    EXPECT_TRUE(fs::is_symlink(o / "link.zmk"));
    TVersuchsdaten d;
    ASSERT_TRUE(Versuch_lesen(o / "r.zmk", d).Ok);
    EXPECT_EQ(d.Legende, Kleines_Beispiel().Legende);
}

// Runs Versuch_schreiben in a child process after `vorbereiten` (which returns false when it
// cannot prepare); returns its success and message. A child that does not end normally (a
// signal killed it) counts as an unexpected success for the caller's check.
template <class V>
bool Schreiben_im_Kindprozess(const std::string& pfad, const TVersuchsdaten& d,
                              std::string& fehler, V&& vorbereiten) {
    int rohr[2];
    if (::pipe(rohr) != 0) std::abort();
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        if (!vorbereiten()) ::_exit(3);
        std::string f;
        const bool ok = Versuch_schreiben(pfad, d, f);
        if (::write(rohr[1], f.data(), f.size()) < 0) ::_exit(4);
        ::_exit(ok ? 0 : 1);
    }
    ::close(rohr[1]);
    fehler.clear();
    char puffer[4096];
    ssize_t n;
    while ((n = ::read(rohr[0], puffer, sizeof puffer)) > 0)
        fehler.append(puffer, static_cast<std::size_t>(n));
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        fehler = WIFSIGNALED(status)
                     ? "Kindprozess durch Signal " + std::to_string(WTERMSIG(status)) + " beendet"
                     : "Kindprozess gescheitert";
        return true;
    }
    return WEXITSTATUS(status) == 0;
}

// Without root's right to ignore file permissions (as "nobody" when the tests run as root).
bool Schreiben_ohne_Sonderrechte(const std::string& pfad, const TVersuchsdaten& d,
                                 std::string& fehler) {
    return Schreiben_im_Kindprozess(pfad, d, fehler, [] {
        return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
    });
}

TEST_F(Versuchsdatei, SchreibgeschuetzterOrdnerLaesstAlteDateienHeil) {
    TOrdner o;
    const fs::path ordner = o.pfad() / "nur_lesen";
    fs::create_directory(ordner);
    const std::string pfad = (ordner / "v.zmk").string();
    std::string fehler;
    ASSERT_TRUE(Versuch_schreiben(pfad, Volles_Beispiel(), fehler)) << fehler;
    const std::string zmk = Lesen(pfad), zmd = Lesen(ordner / "v.zmd"),
                      zml = Lesen(ordner / "v.zml");
    for (const char* n : {"v.zmk", "v.zmd", "v.zml"})
        fs::permissions(ordner / n, fs::perms::owner_read | fs::perms::owner_write |
                                        fs::perms::group_read | fs::perms::others_read);
    // Readable and enterable for everyone, writable by nobody.
    fs::permissions(o.pfad(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read |
                                fs::perms::others_exec);

    EXPECT_FALSE(Schreiben_ohne_Sonderrechte(pfad, Kleines_Beispiel(), fehler));
    EXPECT_NE(fehler.find("nicht geschrieben werden (keine Schreibrechte)"), std::string::npos)
        << fehler;
    EXPECT_NE(fehler.find("unverändert"), std::string::npos) << fehler;
    EXPECT_EQ(Lesen(pfad), zmk);
    EXPECT_EQ(Lesen(ordner / "v.zmd"), zmd);
    EXPECT_EQ(Lesen(ordner / "v.zml"), zml);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 3);
}

TEST_F(Versuchsdatei, BelegterNameLaesstAlteDateienHeil) {
    // The history's name is taken by a folder holding a file: everything is checked before the
    // first byte is written.
    TOrdner o;
    std::string fehler;
    ASSERT_TRUE(Versuch_schreiben(o / "m.zmk", Volles_Beispiel(), fehler)) << fehler;
    const std::string zmk = Lesen(o / "m.zmk"), zmd = Lesen(o / "m.zmd");
    fs::remove(o / "m.zml");
    fs::create_directory(o / "m.zml");
    Schreiben(o / "m.zml" + std::string("/drin"), "x");
    EXPECT_FALSE(Versuch_schreiben(o / "m.zmk", Kleines_Beispiel(), fehler));
    EXPECT_NE(fehler.find("Verlaufsdatei"), std::string::npos) << fehler;
    EXPECT_EQ(Lesen(o / "m.zmk"), zmk);
    EXPECT_EQ(Lesen(o / "m.zmd"), zmd);
    EXPECT_EQ(o.Inhalt(), (std::vector<std::string>{"m.zmd", "m.zmk", "m.zml"}));
}

TEST_F(Versuchsdatei, FehlschlagMittendrinRaeumtAuf) {
    // The history is a link into a folder nobody may write: the settings and hits are already
    // written to their temporary files when the history fails. They are removed again and
    // nothing of the old experiment changes.
    TOrdner o;
    const fs::path offen = o.pfad() / "offen", zu = o.pfad() / "zu";
    fs::create_directory(offen);
    fs::create_directory(zu);
    std::string fehler;
    ASSERT_TRUE(Versuch_schreiben((offen / "m.zmk").string(), Volles_Beispiel(), fehler));
    fs::rename(offen / "m.zml", zu / "m.zml");
    fs::create_symlink("../zu/m.zml", offen / "m.zml");
    const std::string zmk = Lesen(offen / "m.zmk"), zmd = Lesen(offen / "m.zmd"),
                      zml = Lesen(zu / "m.zml");
    const auto lesbar = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::others_read;
    fs::permissions(offen / "m.zmk", lesbar);
    fs::permissions(offen / "m.zmd", lesbar);
    fs::permissions(zu / "m.zml", lesbar);
    fs::permissions(o.pfad(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(offen, fs::perms::all);
    fs::permissions(zu, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);

    EXPECT_FALSE(
        Schreiben_ohne_Sonderrechte((offen / "m.zmk").string(), Kleines_Beispiel(), fehler));
    EXPECT_NE(fehler.find("Die Verlaufsdatei"), std::string::npos) << fehler;
    EXPECT_NE(fehler.find("keine Schreibrechte"), std::string::npos) << fehler;
    EXPECT_EQ(Lesen(offen / "m.zmk"), zmk);
    EXPECT_EQ(Lesen(offen / "m.zmd"), zmd);
    EXPECT_EQ(Lesen(zu / "m.zml"), zml);
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(offen))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"m.zmd", "m.zmk", "m.zml"}));
    EXPECT_TRUE(fs::is_symlink(offen / "m.zml"));
}

// Under a file size limit (ulimit -f) the save used to be killed by SIGXFSZ: the program with
// its unsaved experiment was gone and ".versuch-neu-*" files stayed. Now the write fails with a
// message, the old files stay and no temporary file is left, whichever file hits the limit.
TEST_F(Versuchsdatei, DateigroessengrenzeIstEineMeldungKeinAbsturz) {
    TVersuchsdaten gross = Volles_Beispiel();
    for (int i = 0; i < 4000; ++i)
        gross.Trefferliste[4].push_back({static_cast<int16_t>(i % 100), 0});
    gross.Verlauf.assign(3000, {57, false});
    struct sigaction vorher {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &vorher), 0);
    const std::size_t zmk = Einstellungen_als_Text(gross).size(); // about 2 KB
    const std::size_t zmd = Treffer_als_Bytes(gross).size();       // about 17 KB
    const std::size_t zml = Verlauf_als_Bytes(gross.Verlauf).size(); // 36 KB
    ASSERT_LT(zmk, zmd);
    ASSERT_LT(zmd, zml);
    // The limit stops the first, the second or the third file.
    for (const std::size_t grenze : {zmk / 2, (zmk + zmd) / 2, (zmd + zml) / 2}) {
        TOrdner o;
        std::string fehler;
        ASSERT_TRUE(Versuch_schreiben(o / "g.zmk", Kleines_Beispiel(), fehler)) << fehler;
        const std::string alt_zmk = Lesen(o / "g.zmk"), alt_zmd = Lesen(o / "g.zmd"),
                          alt_zml = Lesen(o / "g.zml");
        const bool ok = Schreiben_im_Kindprozess(o / "g.zmk", gross, fehler, [grenze] {
            struct rlimit r {};
            if (::getrlimit(RLIMIT_FSIZE, &r) != 0) return false;
            r.rlim_cur = grenze;
            // As a program started from a shell has it, whatever the test runner set.
            return ::setrlimit(RLIMIT_FSIZE, &r) == 0 && ::signal(SIGXFSZ, SIG_DFL) != SIG_ERR;
        });
        EXPECT_FALSE(ok) << grenze;
        EXPECT_NE(fehler.find("konnte nicht geschrieben werden (die Datei wäre größer, als das "
                              "System erlaubt)"),
                  std::string::npos)
            << grenze << ": " << fehler;
        EXPECT_NE(fehler.find("die alten Dateien sind unverändert"), std::string::npos) << fehler;
        EXPECT_EQ(Lesen(o / "g.zmk"), alt_zmk) << grenze;
        EXPECT_EQ(Lesen(o / "g.zmd"), alt_zmd) << grenze;
        EXPECT_EQ(Lesen(o / "g.zml"), alt_zml) << grenze;
        EXPECT_EQ(o.Inhalt(), (std::vector<std::string>{"g.zmd", "g.zmk", "g.zml"})) << grenze;
    }
    // The program's own handling of the signal is the same after a save.
    struct sigaction jetzt {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &jetzt), 0);
    EXPECT_EQ(jetzt.sa_handler, vorher.sa_handler);
}

// ---------------------------------------------------------------- messages in every language

// The file messages used to be German in every language. Now each is made of the chosen
// language's sentences with the names and numbers in their places: a refused load, a note on a
// corrected value and two failed saves, in all six languages.
TEST_F(Versuchsdatei, MeldungenInDerGewaehltenSprache) {
    // German words that must not appear in another language's message (file names aside).
    const std::vector<std::string> deutsche_woerter = {"Datei",   "konnte",  "nicht", "wurde",
                                                       "Versuch", "Treffer", "gilt"};
    for (const auto& k : Bekannte_Sprachen()) {
        SCOPED_TRACE(k.Dateiname);
        const fs::path sprachdatei = fs::path(SLIT_SOURCE_LANGUAGES) / k.Dateiname;
        TSprache s;
        ASSERT_TRUE(s.Laden(sprachdatei));
        ASSERT_TRUE(Sprache_laden_aus(sprachdatei));
        const bool deutsch = k.Dateiname == std::string("deutsch.txt");
        TOrdner o;
        const std::string ordner = o.pfad().string();
        const auto pruefen = [&](const std::string& meldung,
                                 const std::vector<std::string>& saetze) {
            SCOPED_TRACE(meldung);
            for (const std::string& satz : saetze)
                EXPECT_NE(meldung.find(satz), std::string::npos) << satz;
            for (char z = '1'; z <= '9'; ++z)
                EXPECT_EQ(meldung.find(std::string("%") + z), std::string::npos);
            EXPECT_EQ(meldung.find(Kein_Eintrag), std::string::npos);
            // The file names (ASCII here) go before the words are looked for.
            std::string ohne_namen = meldung;
            for (std::size_t p; (p = ohne_namen.find(ordner)) != std::string::npos;) {
                std::size_t e = p;
                while (e < ohne_namen.size() &&
                       (std::isalnum(static_cast<unsigned char>(ohne_namen[e])) ||
                        std::string_view("/._-").find(ohne_namen[e]) != std::string_view::npos))
                    ++e;
                ohne_namen.erase(p, e - p);
            }
            if (deutsch) return;
            for (const std::string& w : deutsche_woerter)
                EXPECT_EQ(ohne_namen.find(w), std::string::npos) << w;
        };

        // A hit file shorter than announced (four records announced, three there).
        Schreiben(o / "k.zmk", "[Schirm]\nTrefferzahl Streifen 1=2\nTrefferzahl Foto 3=2\n");
        Schreiben(o / "k.zmd", std::string(13, '\x01'));
        TVersuchsdaten d;
        TLadebericht b = Versuch_lesen(o / "k.zmk", d);
        ASSERT_FALSE(b.Ok);
        pruefen(b.Fehler, {Platzhalter_fuellen(s.Text(443), {"4", "3"}), s.Text(444), o / "k.zmd"});

        // A value out of range is noted and brought into it.
        Schreiben(o / "w.zmk", "[Quelle]\nEnergie=9999\n");
        b = Versuch_lesen(o / "w.zmk", d);
        ASSERT_TRUE(b.Ok) << b.Fehler;
        EXPECT_TRUE(Enthaelt(
            b.Hinweise,
            Platzhalter_fuellen(s.Text(442), {"9999", "Energie", "Quelle", "1", "500", "500"})));

        // A folder in the place of the history file.
        std::string fehler;
        fs::create_directory(o / "m.zml");
        EXPECT_FALSE(Versuch_schreiben(o / "m.zmk", Kleines_Beispiel(), fehler));
        pruefen(fehler,
                {Platzhalter_fuellen(s.Text(454), {s.Text(429), o / "m.zml"}), s.Text(466)});

        // A folder nobody may write in: the reason comes in the language too.
        const fs::path nur_lesen = o.pfad() / "nur_lesen";
        fs::create_directory(nur_lesen);
        fs::permissions(o.pfad(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::permissions(nur_lesen, fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
        const std::string pfad = (nur_lesen / "v.zmk").string();
        EXPECT_FALSE(Schreiben_ohne_Sonderrechte(pfad, Kleines_Beispiel(), fehler));
        pruefen(fehler,
                {Platzhalter_fuellen(s.Text(455), {s.Text(427), pfad, s.Text(459)}), s.Text(457)});
    }
}

} // namespace
