// The key table: texts from the language (title without its "&"), Wendrik's rows only where
// text 300 is "Quelle", reading the texts again after a language change, sizes at the window's
// Faktor with nothing cut or overlapping, the placement rule, showing and hiding, dragging by
// the pointer's distance from any part, and the moves that the assistant's eyes follow.

#include "ui/Tastenkuerzel.h"

#include "startup/Dialoghilfe.h"

#include "model/Basis.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Loads the language file, then resets the whole program state, then sets the language name from
// text 1. The reset must come after loading so that Sprachtext(1) reads the new file. A failed
// ASSERT here returns only from this helper, and the calling test goes on.
void Sprache_waehlen(const std::string& datei) {
    ASSERT_TRUE(Sprache_laden_aus(std::string(SLIT_SOURCE_LANGUAGES "/") + datei + ".txt"));
    Programm() = TProgrammzustand{};
    Programm().Sprache = Sprachtext(1);
}

// The same six language files as the layout test, in another order. Every loop over all languages
// uses this list.
const char* const Alle_Sprachen[] = {"deutsch", "english", "francais",
                                     "spanish", "svenska", "tuerkish"};

// A mouse event sent to one part of the table, position in that part's coordinates.
void Maus(QWidget* teil, QEvent::Type typ, QPoint p, Qt::MouseButton knopf = Qt::NoButton,
          Qt::MouseButtons gehalten = Qt::NoButton) {
    // QMouseEvent needs the global position as well as the local one, so the point is mapped
    // through the part. sendEvent delivers the event at once, so a test can check the table's
    // state on the next line.
    QMouseEvent e(typ, QPointF(p), teil->mapToGlobal(QPointF(p)), knopf, gehalten, Qt::NoModifier);
    QCoreApplication::sendEvent(teil, &e);
}

// Each test starts with German loaded, a fresh program state and a 1024 x 700 parent. TearDown
// loads German again and clears the state, so no test leaves its language behind for the next one.
class Tastenkuerzel : public testing::Test {
protected:
    void SetUp() override {
        Sprache_waehlen("deutsch");
        klient.resize(1024, 700);
    }
    void TearDown() override {
        Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
        Programm() = TProgrammzustand{};
    }
    QWidget klient; // the laboratory's client area
};

// The cases pin the title rule. A single "&" is dropped wherever it stands, "&&" becomes one "&",
// a lone "&" gives an empty title, and the missing-entry text passes through unchanged.
TEST_F(Tastenkuerzel, Titel) {
    struct TFall {
        const char* Text;
        const char* Titel;
    };
    const TFall faelle[] = {
        {"&Tastenkürzel", "Tastenkürzel"},
        {"&Keyboard shortcuts", "Keyboard shortcuts"},
        {"Tasten&kürzel", "Tastenkürzel"}, // a translator marked another letter
        {"Keys && shortcuts", "Keys & shortcuts"},
        {"Kein Eintrag!", "Kein Eintrag!"},
        {"&", ""},
        {"", ""},
    };
    for (const TFall& t : faelle)
        EXPECT_EQ(TTastenkuerzel::Titel(QString::fromUtf8(t.Text)), QString::fromUtf8(t.Titel))
            << t.Text;
}

// A new table is hidden and carries the German texts. Its caps are bold on white, and no child
// widget takes keyboard focus.
TEST_F(Tastenkuerzel, DeutscheTexteUndVerborgenAmStart) {
    TTastenkuerzel t(&klient);
    EXPECT_TRUE(t.isHidden());
    EXPECT_EQ(t.objectName(), "GroupBox_Kuerzel");
    EXPECT_EQ(t.Panel4->text(), "Tastenkürzel");
    struct TFall {
        QLabel* Label;
        const char* Text;
    };
    const TFall faelle[] = {
        {t.Label_Quelle, "Quelle:"},
        {t.Label_anaus_q, "an/aus"},
        {t.Label_Speed, "Speed"},
        {t.Label_Blende, "Blende:"},
        {t.Label_Spalt1, "Spalt 1"},
        {t.Label_Spalt2, "Spalt 2"},
        {t.Label_Lampe, "Lampe:"},
        {t.Label_anaus_l, "an/aus"},
        {t.Label_Schirm, "Schirm:"},
        {t.Label_theo, "theo. Verlauf"},
        {t.Label_Auswert, "Auswertung"},
        {t.Label_Zoom, "Zoom"},
        {t.Label_Reset, "Reset"},
        {t.Label_Fotoarchiv, "Fotoarchiv"},
        {t.Label_Sicht, "Sicht:"},
        {t.Label_norm, "norm"},
        {t.Label_Vorn, "vorn"},
        {t.Label_oben, "oben"},
        {t.Label_hinten, "hinten"},
        {t.Label_wendrik, "Wendrik:"},
        {t.Label_ja, "Ja"},
        {t.Label_nein, "Nein"},
        {t.Label_weiter, "weiter"},
        {t.Label_zurueck, "zurück"},
        {t.Label_Hilfe, "Hilfe"},
        {t.Kappe_Q, "Q"},
        {t.Kappe_1, "1"},
        {t.Kappe_N, "N"},
        {t.Kappe_Nein, "N"},
        {t.Kappe_weiter, "→"},
        {t.Kappe_zurueck, "←"},
        {t.Kappe_F1, "F1"},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(f.Label->text(), QString::fromUtf8(f.Text))
            << f.Label->objectName().toStdString();
    // Nineteen caps in all, counting the ones in Wendrik's rows that other languages hide.
    EXPECT_EQ(t.Kappen().size(), 19u);
    for (QLabel* k : t.Kappen()) {
        EXPECT_TRUE(k->font().bold());
        EXPECT_EQ(k->palette().color(QPalette::Window), QColor(Qt::white));
    }
    // findChildren searches the whole tree, so nested labels and caps are checked too, not only
    // direct children.
    for (QWidget* w : t.findChildren<QWidget*>())
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
}

// The nine rows of Wendrik's part exist in every language, but they are shown only when
// Mit_Assistent() is true. That holds for German alone among these files.
TEST_F(Tastenkuerzel, WendriksZeilenNurWoText300QuelleIst) {
    for (const char* sprache : Alle_Sprachen) {
        Sprache_waehlen(sprache);
        TTastenkuerzel t(&klient);
        const bool deutsch = std::string(sprache) == "deutsch";
        EXPECT_EQ(TTastenkuerzel::Mit_Assistent(), deutsch) << sprache;
        EXPECT_EQ(t.Assistentenzeilen().size(), 9u);
        for (QWidget* w : t.Assistentenzeilen())
            EXPECT_EQ(!w->isHidden(), deutsch) << sprache << " " << w->objectName().toStdString();
        // The other rows are there in every language.
        for (QWidget* w : {static_cast<QWidget*>(t.Label_Sicht), static_cast<QWidget*>(t.Kappe_F1),
                           static_cast<QWidget*>(t.Label_Hilfe), static_cast<QWidget*>(t.Kappe_Q)})
            EXPECT_FALSE(w->isHidden()) << sprache;
        EXPECT_EQ(t.Label_Quelle->text().toStdString(), Sprachtext(300) + ":");
        EXPECT_EQ(t.Label_Hilfe->text().toStdString(), Sprachtext(201));
        // The expected title is text 395 without its first character.
        EXPECT_EQ(t.Panel4->text().toStdString(), Sprachtext(395).substr(1)) << sprache;
    }
}

// The switch goes both ways: English hides Wendrik's rows and German shows them again. Texte_lesen
// must therefore set the visibility each time, not only hide.
TEST_F(Tastenkuerzel, TexteNachSprachwechselNeuGelesen) {
    TTastenkuerzel t(&klient);
    EXPECT_FALSE(t.Label_wendrik->isHidden());
    Sprache_waehlen("english");
    t.Texte_lesen();
    EXPECT_EQ(t.Panel4->text(), "Keyboard shortcuts");
    EXPECT_EQ(t.Label_Quelle->text(), "Source:");
    EXPECT_EQ(t.Label_Spalt2->text(), "Slit 2");
    EXPECT_TRUE(t.Label_wendrik->isHidden());
    EXPECT_TRUE(t.Kappe_zurueck->isHidden());
    Sprache_waehlen("deutsch");
    t.Texte_lesen();
    EXPECT_EQ(t.Label_Quelle->text(), "Quelle:");
    EXPECT_FALSE(t.Label_wendrik->isHidden());
    EXPECT_FALSE(t.Kappe_zurueck->isHidden());
}

// The rows are hidden by hand, behind the table's back. Skalieren changes the size, and
// processEvents delivers the resulting resize events before the check.
TEST_F(Tastenkuerzel, ZeilenWerdenBeimGroessenwechselGeprueft) {
    TTastenkuerzel t(&klient);
    klient.show();
    t.show();
    // Something hid Wendrik's rows; the next size change of the rows panel checks them again.
    for (QWidget* w : t.Assistentenzeilen())
        w->hide();
    // 0.78125 equals 800 / 1024.
    t.Skalieren(0.78125);
    QCoreApplication::processEvents();
    for (QWidget* w : t.Assistentenzeilen())
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
}

// Every factor is combined with every language. At 0.78125 the width bound is 330 * 0.78125 =
// 257.8, which rounds to 258, and the height bound is 200 * 0.78125 = 156.25, which rounds to 156.
TEST_F(Tastenkuerzel, GroesseJeFaktorUndNichtsAbgeschnitten) {
    for (const double faktor : {1.0, 0.78125, 1.25}) {
        for (const char* sprache : Alle_Sprachen) {
            Sprache_waehlen(sprache);
            TTastenkuerzel t(&klient);
            t.Skalieren(faktor);
            const std::string fall = std::string(sprache) + " " + std::to_string(faktor);
            // Compact: at most 330 x 200 design pixels.
            EXPECT_LE(t.width(), Runden(330 * faktor)) << fall;
            EXPECT_LE(t.height(), Runden(200 * faktor)) << fall;
            EXPECT_EQ(t.Panel4->height(), Runden(16 * faktor)) << fall;
            EXPECT_TRUE(Text_passt(t.Panel4)) << fall;
            // Only labels that are not hidden are collected, so Wendrik's hidden rows in other
            // languages are left out of the fit and overlap checks.
            std::vector<QLabel*> teile;
            for (QLabel* l : t.Panel_Kuerzel->findChildren<QLabel*>())
                if (!l->isHidden()) teile.push_back(l);
            for (QLabel* l : teile) {
                EXPECT_TRUE(Text_passt(l)) << fall << " " << l->objectName().toStdString();
                EXPECT_TRUE(t.Panel_Kuerzel->rect().contains(l->geometry()))
                    << fall << " " << l->objectName().toStdString();
            }
            // Every pair of shown labels is compared once, by whole geometry, so even empty
            // margins of two labels must not touch.
            for (std::size_t i = 0; i < teile.size(); ++i)
                for (std::size_t j = i + 1; j < teile.size(); ++j)
                    EXPECT_FALSE(teile[i]->geometry().intersects(teile[j]->geometry()))
                        << fall << " " << teile[i]->objectName().toStdString() << " / "
                        << teile[j]->objectName().toStdString();
            EXPECT_TRUE(t.rect().contains(t.Panel_Kuerzel->geometry())) << fall;
            EXPECT_FALSE(t.Panel4->geometry().intersects(t.Panel_Kuerzel->geometry())) << fall;
        }
    }
}

// When the assistant is hidden, the table sits at (assistant x, -1) whatever the client width.
// When it is visible and x + width + table width fits the client, the table goes right of it and
// the device panels close. Otherwise the table is aligned to the assistant's right edge at y 150.
// For the 800 case: 4 + 600 + 258 = 862 > 800, so 4 + 600 - 258 = 346.
TEST_F(Tastenkuerzel, Platzierung) {
    struct TFall {
        const char* Name;
        bool Assi_sichtbar;
        QRect Assi;
        int Klientbreite, Tabellenbreite;
        QPoint Lage;
        bool Schliessen;
    };
    const TFall faelle[] = {
        {"assistant hidden", false, {5, 5, 107, 150}, 1024, 300, {5, -1}, false},
        {"hidden, narrow client", false, {5, 5, 107, 150}, 200, 300, {5, -1}, false},
        // 5 + 400 + 300 = 705 <= 1024: right of the panel (2 * 5 + 400), device panels close.
        {"visible with room", true, {5, 5, 400, 180}, 1024, 300, {410, -1}, true},
        {"visible, exactly room", true, {5, 5, 400, 180}, 705, 300, {410, -1}, true},
        // 704 < 705: right-aligned with the panel, 150 down.
        {"visible without room", true, {5, 5, 400, 180}, 704, 300, {105, 150}, false},
        {"visible at 800 wide", true, {4, 4, 600, 140}, 800, 258, {346, 150}, false},
    };
    for (const TFall& t : faelle) {
        const auto p =
            TTastenkuerzel::Platzierung(t.Assi_sichtbar, t.Assi, t.Klientbreite, t.Tabellenbreite);
        EXPECT_EQ(p.Lage, t.Lage) << t.Name;
        EXPECT_EQ(p.Panels_schliessen, t.Schliessen) << t.Name;
    }
}

// Each call flips the visibility. Panels_schliessen is true only on a show beside a visible
// assistant; hiding never asks to close. The third call shows the table again with the assistant
// hidden, at (5, -1).
TEST_F(Tastenkuerzel, UmschaltenZeigtUndVerbirgt) {
    klient.show();
    TTastenkuerzel t(&klient);
    const QRect assi(5, 5, 400, 180);
    auto u = t.Umschalten(true, assi, 1024);
    EXPECT_TRUE(u.Sichtbar);
    EXPECT_TRUE(u.Panels_schliessen);
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.pos(), QPoint(410, -1));
    u = t.Umschalten(true, assi, 1024);
    EXPECT_FALSE(u.Sichtbar);
    EXPECT_FALSE(u.Panels_schliessen);
    EXPECT_FALSE(t.isVisible());
    u = t.Umschalten(false, assi, 1024);
    EXPECT_TRUE(u.Sichtbar);
    EXPECT_FALSE(u.Panels_schliessen);
    EXPECT_EQ(t.pos(), QPoint(5, -1));
}

// Druck_x and Druck_y hold the press point in the table's coordinates, whichever part was pressed.
// A move shifts the table by the pointer's offset from that point. Move (23, 11) is 20, 7 from the
// press, giving 100 + 20, 50 + 7 = (120, 57). Move (-47, -6) is -50, -10 from the press, measured
// from the original spot, giving (70, 47).
TEST_F(Tastenkuerzel, ZiehenUmDenWegDesZeigers) {
    klient.show();
    TTastenkuerzel t(&klient);
    t.move(100, 50);
    t.show();
    struct TFall {
        const char* Name;
        QWidget* Teil;
    };
    const TFall faelle[] = {
        {"frame", &t},           {"title", t.Panel4}, {"rows", t.Panel_Kuerzel},
        {"label", t.Label_Zoom}, {"cap", t.Kappe_Z},  {"arrow cap", t.Kappe_weiter}};
    for (const TFall& f : faelle) {
        // Each case starts from the same place, so the expected positions hold for every part.
        t.move(100, 50);
        const QPoint druck(3, 4);
        Maus(f.Teil, QEvent::MouseButtonPress, druck, Qt::LeftButton, Qt::LeftButton);
        EXPECT_TRUE(t.Kuerzel_ziehen) << f.Name;
        EXPECT_EQ(QPoint(t.Druck_x, t.Druck_y), f.Teil->mapTo(&t, druck)) << f.Name;
        // The part has moved with the table, so each step is measured from the same point.
        Maus(f.Teil, QEvent::MouseMove, druck + QPoint(20, 7), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(t.pos(), QPoint(120, 57)) << f.Name;
        Maus(f.Teil, QEvent::MouseMove, druck + QPoint(-50, -10), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(t.pos(), QPoint(70, 47)) << f.Name;
        Maus(f.Teil, QEvent::MouseButtonRelease, druck + QPoint(-50, -10), Qt::LeftButton);
        EXPECT_FALSE(t.Kuerzel_ziehen) << f.Name;
        // After the release the test expects the press point to read (1, 1).
        EXPECT_EQ(QPoint(t.Druck_x, t.Druck_y), QPoint(1, 1)) << f.Name;
        // After the release a move no longer drags.
        Maus(f.Teil, QEvent::MouseMove, QPoint(30, 30));
        EXPECT_EQ(t.pos(), QPoint(70, 47)) << f.Name;
    }
    // The right button does not drag.
    Maus(t.Panel4, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(t.Kuerzel_ziehen);
    Maus(t.Panel4, QEvent::MouseMove, {40, 40}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(t.pos(), QPoint(70, 47));
}

// Moves over labels, the title, the rows panel and the frame report the pointer in the client's
// coordinates. Moves over caps, the F1 cap included, report nothing.
TEST_F(Tastenkuerzel, AugenFolgenDemZeigerAusserUeberKappen) {
    klient.show();
    TTastenkuerzel t(&klient);
    t.move(200, 30);
    t.show();
    std::optional<QPoint> gemeldet;
    // gemeldet is reset before each event, so a value left from an earlier case cannot pass as a
    // report.
    t.Maus_bewegt = [&](QPoint p) { gemeldet = p; };
    struct TFall {
        const char* Name;
        QWidget* Teil;
        bool Gemeldet;
    };
    const TFall faelle[] = {
        {"frame", &t, true},           {"title", t.Panel4, true}, {"rows", t.Panel_Kuerzel, true},
        {"label", t.Label_theo, true}, {"cap", t.Kappe_T, false}, {"F1 cap", t.Kappe_F1, false}};
    for (const TFall& f : faelle) {
        gemeldet.reset();
        Maus(f.Teil, QEvent::MouseMove, {2, 3});
        EXPECT_EQ(gemeldet.has_value(), f.Gemeldet) << f.Name;
        if (gemeldet) {
            EXPECT_EQ(*gemeldet, f.Teil->mapTo(&klient, QPoint(2, 3))) << f.Name;
        }
    }
    EXPECT_EQ(t.pos(), QPoint(200, 30)); // moves without a button do not drag
    // While dragging the eyes follow too, with the pointer where it is before the table moves.
    Maus(t.Panel4, QEvent::MouseButtonPress, {10, 5}, Qt::LeftButton, Qt::LeftButton);
    gemeldet.reset();
    Maus(t.Panel4, QEvent::MouseMove, {30, 5}, Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(gemeldet.has_value());
    // The report uses the table's position before the move, (200, 30). The table then moves by the
    // 20 pixels between press and move, to (220, 30).
    EXPECT_EQ(*gemeldet, QPoint(200, 30) + t.Panel4->pos() + QPoint(30, 5));
    EXPECT_EQ(t.pos(), QPoint(220, 30));
    Maus(t.Panel4, QEvent::MouseButtonRelease, {30, 5}, Qt::LeftButton);
}

// At each factor the grab is checked for size and for white inside a cap. When SLIT_BILDER is set,
// the image is also saved under a name with the language and the factor, as QString::number writes
// it (1 or 0.78125).
TEST_F(Tastenkuerzel, Bilder) {
    const char* ordner = std::getenv("SLIT_BILDER");
    for (const char* sprache : {"deutsch", "english", "tuerkish"}) {
        Sprache_waehlen(sprache);
        for (const double faktor : {1.0, 0.78125}) {
            TTastenkuerzel t(&klient);
            t.Skalieren(faktor);
            const QImage bild = t.grab().toImage();
            // grab renders at the device pixel ratio, so the image's pixel size is the widget's
            // size times that ratio.
            EXPECT_EQ(bild.size(), t.size() * bild.devicePixelRatio());
            // The caps are white inside their raised edge.
            EXPECT_EQ(QColor(bild.pixel(t.Kappe_Q->mapTo(&t, QPoint(2, 2)))), QColor(Qt::white))
                << sprache;
            if (ordner)
                bild.save(QString("%1/tastenkuerzel_%2_%3.png")
                              .arg(ordner, sprache, QString::number(faktor)));
        }
    }
}

} // namespace
