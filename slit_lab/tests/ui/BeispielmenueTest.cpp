// The example experiments in the laboratory window: the submenu "Datei" > "Beispiele" after
// "Öffnen ...", opening each example as a template (its hits on the screen, the settings in
// the model, the file name left at "*.zmk" so that saving asks for a new name and the shipped
// files stay untouched), the note with the statement, the overview in "Hilfe", and where the
// program finds the folder.

#include "ZarvoneltikHilfe.h"

#include "model/Beispielversuche.h"
#include "ui/Beispielmenue.h"
#include "ui/Lehrgang.h"
#include "ui/Versuchsablage.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace {

std::string lesen(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

TBeispielmenue& Menue(TFensterprobe& p) {
    auto* m = p.w->findChild<TBeispielmenue*>("Beispielmenue");
    if (!m) std::abort();
    return *m;
}

std::unique_ptr<TFensterprobe> Fenster(std::vector<std::string>* fehler = nullptr) {
    auto p = std::make_unique<TFensterprobe>(1024, 768);
    p->w->Ablage().Fehler_melden = [fehler](const std::string& t) {
        if (fehler) fehler->push_back(t);
    };
    p->w->Ablage().Hinweise_melden = [](const std::string& t) {
        ADD_FAILURE() << "an example needs no corrections: " << t;
    };
    // The shipped files themselves (the build tree holds copies of them).
    Menue(*p).Ordner = SLIT_BEISPIELE;
    return p;
}

TEST(Beispielmenue, UnterDateiNachOeffnenMitAllenTiteln) {
    auto p = Fenster();
    TBeispielmenue& m = Menue(*p);
    const QList<QAction*> datei = p->w->Datei1->actions();
    const qsizetype oeffnen = datei.indexOf(p->w->ffnen2);
    ASSERT_GE(oeffnen, 0);
    ASSERT_LT(oeffnen + 1, datei.size());
    EXPECT_EQ(datei[oeffnen + 1], m.Beispiele1->menuAction());
    EXPECT_EQ(m.Beispiele1->title(), "Beispiele");
    const QList<QAction*> punkte = m.Beispiele1->actions();
    ASSERT_EQ(std::size_t(punkte.size()), Beispielversuche().size());
    for (std::size_t i = 0; i < Beispielversuche().size(); ++i) {
        const TBeispielversuch& b = Beispielversuche()[i];
        EXPECT_EQ(punkte[qsizetype(i)]->text().toStdString(), b.titel);
        EXPECT_EQ(punkte[qsizetype(i)]->statusTip().toStdString(), b.aussage);
        EXPECT_TRUE(punkte[qsizetype(i)]->isEnabled());
    }
    // The build tree has its copy beside the program, as an installation has.
    EXPECT_FALSE(
        TBeispielmenue::Beispielordner_finden(QCoreApplication::applicationDirPath().toStdString())
            .empty());
}

// Each example opens with its hits and settings; the model's weights show its point (lamp
// resolves the slits fully, half, or not at all), and nothing of the pattern is out of sight.
TEST(Beispielmenue, JedesBeispielOeffnetMitSeinenTreffern) {
    auto p = Fenster();
    TBeispielmenue& m = Menue(*p);
    TProgrammzustand& prog = Programm();
    for (QAction* a : m.Beispiele1->actions()) {
        const TBeispielversuch* b =
            Beispielversuch_zu_datei(a->objectName().toStdString() + ".zmk");
        ASSERT_NE(b, nullptr);
        SCOPED_TRACE(b->datei);
        prog.Dateiname = "frueher.zmk";
        a->trigger();
        const TLaboraufbau& L = p->lab();
        const TVersuch& v = L.Versuch;
        EXPECT_EQ(v.Schusszahl, b->Treffer);
        EXPECT_EQ(L.Quelle.Teilchentyp, b->Teilchentyp);
        EXPECT_EQ(L.Quelle.An, b->Quelle_an);
        EXPECT_EQ(p->w->Timer_schuss.isActive(), b->Quelle_an);
        EXPECT_EQ(L.Blende.Spaltabstand, b->Spaltabstand);
        EXPECT_EQ(L.Blende.Spaltbreite, b->Spaltbreite);
        EXPECT_EQ(L.Blende.Spalt2_offen, b->Spalt2_offen);
        EXPECT_EQ(L.Lampe.An, b->Lampe_an);
        EXPECT_EQ(L.Schirm.Zoom, std::lround(std::pow(10, b->Zoomindex)));
        EXPECT_EQ(L.Schirm.Auswertung_zeigen, b->Auswertung_zeigen);
        EXPECT_EQ(L.Schirm.Treffer_zeigen, !b->Auswertung_zeigen);
        EXPECT_FALSE(v.Zoomhinweis);
        EXPECT_FALSE(prog.Lehrgang_aktiv);
        // The evaluation histogram is the files' hits.
        const TVersuchsdaten d = Beispieldaten(*b);
        std::array<int32_t, 401> h{};
        for (int k = 1; k <= 4; ++k)
            for (const TSchirmtreffer& t : d.Trefferliste[k])
                ++h[std::size_t(t.x + 200)];
        EXPECT_EQ(v.Histogramm, h);
        // A template: no current file, the note says what it shows.
        EXPECT_EQ(prog.Dateiname, "*.zmk");
        EXPECT_EQ(p->w->Statuspanel[7]->text(), "*.zmk");
        EXPECT_TRUE(m.Notiz->isVisible());
        EXPECT_TRUE(m.Notiz->text().contains(QString::fromStdString(b->aussage).toHtmlEscaped()));
        EXPECT_TRUE(m.Notiz->text().contains(QString::fromStdString(b->titel).toHtmlEscaped()));
        // The note lies within the window's client area.
        EXPECT_TRUE(p->w->Klient->rect().contains(m.Notiz->geometry())) << m.Notiz->geometry().y();

        const float registriert = L.Versuch.Gewicht_registriert;
        if (!L.Quelle.Quantenobjekt ||
            (b->Lampe_an && b->Intensitaet == 100 && b->Lichtwellenlaenge < 700))
            EXPECT_FLOAT_EQ(registriert, 1.0f);
        else if (b->Lampe_an && b->Lichtwellenlaenge < 700)
            EXPECT_FLOAT_EQ(registriert, b->Intensitaet / 100.0f);
        else
            EXPECT_FLOAT_EQ(registriert, 0.0f); // lamp off, or light too long to tell
    }
    // A click on the note hides it.
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m.Notiz, &druck);
    EXPECT_FALSE(m.Notiz->isVisible());
}

TEST(Beispielmenue, SpeichernFragtNachNeuemNamenUndLaesstDieVorlage) {
    const fs::path ordner =
        fs::temp_directory_path() / ("beispielmenue_" + std::to_string(std::random_device{}()));
    fs::create_directories(ordner);
    auto p = Fenster();
    TBeispielmenue& m = Menue(*p);
    const TBeispielversuch& b = Beispielversuche().front();
    const fs::path vorlage = fs::path(SLIT_BEISPIELE) / (b.datei + ".zmk");
    const std::string vorher = lesen(vorlage);
    Programm().Benutzername = "Kim";
    ASSERT_TRUE(m.Oeffnen(b));
    std::vector<std::string> vorschlaege;
    p->w->Dateidialog = [&](bool speichern, const std::string& v) {
        EXPECT_TRUE(speichern);
        vorschlaege.push_back(v);
        return (ordner / "mein.zmk").string();
    };
    p->w->Speichern1Click();
    ASSERT_EQ(vorschlaege.size(), 1u);
    EXPECT_EQ(vorschlaege[0], "Kim.zmk");
    EXPECT_EQ(Programm().Dateiname, (ordner / "mein.zmk").string());
    EXPECT_EQ(lesen(vorlage), vorher);
    // The copy holds the example's hits.
    TVersuchsdaten d;
    ASSERT_TRUE(Versuch_lesen((ordner / "mein.zmk").string(), d).Ok);
    EXPECT_EQ(d.Schusszahl, b.Treffer);
    std::error_code f;
    fs::remove_all(ordner, f);
}

// Without its files an example is refused with the storage's message and changes nothing.
TEST(Beispielmenue, FehlendeDateiAendertNichts) {
    std::vector<std::string> fehler;
    auto p = Fenster(&fehler);
    TBeispielmenue& m = Menue(*p);
    const fs::path leer = fs::temp_directory_path() /
                          ("beispielmenue_leer_" + std::to_string(std::random_device{}()));
    fs::create_directories(leer / "bin");
    fs::create_directories(leer / "share" / "slit_lab" / "examples");
    // Installed under <prefix>/bin: the folder beside, in ../share.
    EXPECT_EQ(TBeispielmenue::Beispielordner_finden(leer / "bin"),
              (leer / "share" / "slit_lab" / "examples").lexically_normal().string());
    EXPECT_EQ(TBeispielmenue::Beispielordner_finden(leer / "share" / "slit_lab"), "");
    Programm().Dateiname = "frueher.zmk";
    const int32_t schuesse = p->lab().Versuch.Schusszahl;
    // An empty examples folder, and none at all.
    for (const std::string& ordner :
         {(leer / "share" / "slit_lab" / "examples").string(), std::string()}) {
        m.Ordner = ordner;
        fehler.clear();
        EXPECT_FALSE(m.Oeffnen(Beispielversuche().front()));
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_NE(fehler[0].find(Beispielversuche().front().titel), std::string::npos);
        EXPECT_EQ(Programm().Dateiname, "frueher.zmk");
        EXPECT_EQ(p->lab().Versuch.Schusszahl, schuesse);
        EXPECT_FALSE(m.Notiz->isVisible());
    }
    std::error_code f;
    fs::remove_all(leer, f);
}

TEST(Beispielmenue, HilfeZeigtDieUebersicht) {
    auto p = Fenster();
    TBeispielmenue& m = Menue(*p);
    QString titel, text;
    m.Uebersicht_zeigen = [&](const QString& t, const QString& x) {
        titel = t;
        text = x;
    };
    EXPECT_TRUE(p->w->Lehrgang().Hilfe2->actions().contains(m.Beispielhilfe1));
    m.Beispielhilfe1->trigger();
    EXPECT_EQ(titel, "Beispiele");
    for (const TBeispielversuch& b : Beispielversuche()) {
        EXPECT_TRUE(text.contains(QString::fromStdString(b.titel).toHtmlEscaped())) << b.titel;
        EXPECT_TRUE(text.contains(QString::fromStdString(b.aussage).toHtmlEscaped())) << b.titel;
    }
}

} // namespace
