// Every language gets room: in each of the six languages, at 1024 x 768 and at 800 x 600, the
// texts of the laboratory window (status bar, control group, photo legend) and of the four
// device panels fit their widgets, no two texts of neighbouring widgets overlap, and no font is
// smaller than 9 pixels. The values shown are the longest the model produces (largest energy,
// slits, zoom, hit count, lamp on), so a text that fits here fits always.
//
// SLIT_BILDER=<folder> keeps the window and the panels as PNGs for a look.

#include "ZarvoneltikHilfe.h"

#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "panels/FormBlende.h"
#include "panels/FormLampe.h"
#include "panels/FormQuelle.h"
#include "panels/FormSchirm.h"
#include "panels/Geraetefenster.h"
#include "ui/Bildspeichern.h"
#include "ui/Statusfelder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const Sprachdateien[] = {"deutsch", "english", "tuerkish",
                                     "svenska", "spanish", "francais"};

QString Name(const QWidget* w) {
    QString n = w->objectName();
    if (n.isEmpty()) n = w->metaObject()->className();
    if (w->parentWidget()) n = Name(w->parentWidget()) + "/" + n;
    return n;
}

// The text of a widget as it is drawn, without the mnemonic marks of buttons.
QString Gezeigter_Text(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QString t = b->text();
        t.remove(QRegularExpression("&(?!&)"));
        return t;
    }
    return {};
}

// Widest line of a text at the widget's font.
int Textbreite(const QWidget* w, const QString& text) {
    int breite = 0;
    for (const QString& zeile : text.split('\n'))
        breite = std::max(breite, w->fontMetrics().horizontalAdvance(zeile));
    return breite;
}

// The width a widget has for its text: a label's contents without indent and margin, a check
// box's or radio button's room right of its indicator, a push or tool button's room inside
// its frame and beside its icon.
int Textraum(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        int einzug = l->indent();
        if (einzug < 0)
            einzug = l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance('x') / 2 : 0;
        return l->contentsRect().width() - 2 * l->margin() - einzug;
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(w);
        o.text = static_cast<const QAbstractButton*>(w)->text();
        const bool kasten = qobject_cast<const QCheckBox*>(w) != nullptr;
        const QRect r = w->style()->subElementRect(
            kasten ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, w);
        return r.width();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        const QStyle* s = w->style();
        int rand = 2 * (s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) / 2 +
                        s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w));
        if (!b->icon().isNull()) rand += b->iconSize().width() + 4;
        return w->width() - rand;
    }
    return w->width();
}

struct TPruefer {
    std::vector<std::string> fehler;

    void melden(const QString& s) { fehler.push_back(s.toStdString()); }

    // Whether a widget is part of what the user sees (shown, inside its parent).
    static bool Sichtbar(const QWidget* w) {
        if (!w->isVisibleTo(w->window())) return false;
        const QWidget* e = w->parentWidget();
        return !e || w->geometry().intersects(e->rect());
    }

    // The part of a widget covered by its text (labels: the text's box as aligned), or the
    // whole widget for everything else; in the parent's coordinates.
    static QRect Textrechteck(const QWidget* w) {
        auto* l = qobject_cast<const QLabel*>(w);
        if (!l || !l->pixmap().isNull() || l->text().isEmpty()) return w->geometry();
        const QRect r = l->fontMetrics().boundingRect(
            l->contentsRect(), int(l->alignment()) | Qt::TextExpandTabs, l->text());
        return r.translated(w->pos()).intersected(w->geometry());
    }

    void Widget(const QWidget* w) {
        const QFontInfo fi(w->font());
        if (fi.pixelSize() < 9) melden(Name(w) + QString(": Schrift %1 px").arg(fi.pixelSize()));
        const QString t = Gezeigter_Text(w);
        if (auto* l = qobject_cast<const QLabel*>(w); l && l->wordWrap()) {
            // A wrapping text needs height, not width.
            if (l->heightForWidth(l->width()) > l->height())
                melden(Name(w) + QString(": \"%1\" braucht %2 px Höhe, hat %3")
                                     .arg(t)
                                     .arg(l->heightForWidth(l->width()))
                                     .arg(l->height()));
        } else if (!t.isEmpty()) {
            const int noetig = Textbreite(w, t), raum = Textraum(w);
            if (noetig > raum)
                melden(Name(w) +
                       QString(": \"%1\" braucht %2 px, hat %3").arg(t).arg(noetig).arg(raum));
            const int hoehe = w->fontMetrics().height() * int(t.count('\n') + 1);
            if (qobject_cast<const QLabel*>(w) && hoehe > w->contentsRect().height() + 1)
                melden(Name(w) + QString(": \"%1\" %2 px hoch, hat %3")
                                     .arg(t)
                                     .arg(hoehe)
                                     .arg(w->contentsRect().height()));
            if (!w->parentWidget()->rect().contains(Textrechteck(w)))
                melden(Name(w) + ": ragt aus " + Name(w->parentWidget()));
        }
        if (auto* g = qobject_cast<const QGroupBox*>(w); g && !g->title().isEmpty()) {
            // The title where the style puts it: whole, and inside the box.
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            o.lineWidth = 1;
            o.textAlignment = g->alignment();
            o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect r =
                g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            const int noetig = w->fontMetrics().horizontalAdvance(g->title());
            if (noetig > r.width() || r.right() >= g->width())
                melden(Name(w) + QString(": Titel \"%1\" braucht %2 px, hat %3 bis %4 von %5")
                                     .arg(g->title())
                                     .arg(noetig)
                                     .arg(r.width())
                                     .arg(r.right())
                                     .arg(g->width()));
        }
        if (auto* c = qobject_cast<const QComboBox*>(w)) {
            QStyleOptionComboBox o;
            o.initFrom(c);
            const int raum =
                c->style()
                    ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c)
                    .width();
            for (int i = 0; i < c->count(); ++i)
                if (c->fontMetrics().horizontalAdvance(c->itemText(i)) > raum)
                    melden(Name(w) + ": Eintrag \"" + c->itemText(i) + "\" zu breit");
        }
    }

    // Every visible widget under `wurzel`, and the texts of siblings against each other.
    void Baum(const QWidget* wurzel, const std::vector<const QWidget*>& ausser = {}) {
        std::vector<const QWidget*> kinder;
        for (QObject* o : wurzel->children()) {
            auto* w = qobject_cast<const QWidget*>(o);
            if (!w || w->isWindow() || !Sichtbar(w)) continue;
            if (std::find(ausser.begin(), ausser.end(), w) != ausser.end()) continue;
            kinder.push_back(w);
        }
        for (std::size_t i = 0; i < kinder.size(); ++i)
            for (std::size_t j = i + 1; j < kinder.size(); ++j)
                if (Textrechteck(kinder[i]).intersects(Textrechteck(kinder[j])))
                    melden(Name(kinder[i]) + " überdeckt " + Name(kinder[j]));
        for (const QWidget* w : kinder) {
            Widget(w);
            Baum(w);
        }
    }
};

class Sprachlayout : public ::testing::TestWithParam<std::tuple<const char*, QSize>> {};

// The longest values: every particle type at its largest energy, slits and zoom, the lamp on at
// its longest wavelength and full intensity, many hits; one photo per strip.
TEST_P(Sprachlayout, AlleTextePassenUndSindLesbar) {
    const auto [sprache, groesse] = GetParam();
    TFensterprobe p(groesse.width(), groesse.height(), 96, false);
    ASSERT_TRUE(Sprache_laden_aus(std::string(SLIT_SOURCE_LANGUAGES "/") + sprache + ".txt"));
    Programm().Sprache = Sprachtext(1);
    Programm().Schriftart = Sprachtext(2);
    p.w->show();
    p.w->Panels_setzen(nullptr);
    TGeraetefenster& g = p.w->Geraete();
    TFormQuelle& q = g.FormQuelle();
    TFormBlende& b = g.FormBlende();
    TFormLampe& l = g.FormLampe();
    TFormSchirm& s = g.FormSchirm();
    TLaboraufbau& A = p.lab();

    TPruefer pruefer;
    const char* ordner = std::getenv("SLIT_BILDER");
    const QString kennung = QString("%1_%2").arg(sprache).arg(groesse.width());
    auto panel_pruefen = [&](TPanelrahmen& panel, const char* name) {
        g.Oeffnen(panel.objectName() == "FormQuelle"   ? Tlabor::Bauteil_Quelle
                  : panel.objectName() == "FormLampe"  ? Tlabor::Bauteil_Lampe
                  : panel.objectName() == "FormBlende" ? Tlabor::Bauteil_Blende
                                                       : Tlabor::Bauteil_Schirm);
        pruefer.Baum(&panel);
        if (ordner) panel.grab().save(QString("%1/%2_%3.png").arg(ordner, name, kennung));
    };

    for (int typ = 9; typ >= 0; --typ) {
        q.Typ_waehlen(typ);
        if (q.ScrollBar_energie->isEnabled()) q.ScrollBar_energie->setValue(500);
        b.ScrollBar_Spaltabstand->setValue(b.ScrollBar_Spaltabstand->maximum());
        b.ScrollBar_Spaltbreite->setValue(b.ScrollBar_Spaltbreite->maximum());
        if (A.Lampe.Verfuegbar && !A.Lampe.An) p.w->Lampe_schalten();
        l.ScrollBar_welllang->setValue(l.ScrollBar_welllang->maximum());
        l.ScrollBar_Intens->setValue(l.ScrollBar_Intens->maximum());
        for (int z = 0; z < 6; ++z) {
            s.ComboBox_Zoom->setCurrentIndex(z);
            p.w->Statustext_setzen(2, Sprachtext(349) + ": 40004");
            pruefer.Baum(p.w->StatusBar1);
        }
        if (typ >= 1 && typ <= 3) {
            A.Versuch.Schusszahl = 40004;
            s.BitBtn_foto_machenClick(typ);
        }
    }
    p.w->Statustext_setzen(7, "Versuch mit einem sehr langen Namen zum Ausprobieren.zmk");
    pruefer.Baum(p.w->StatusBar1);

    s.CheckBox_anzeige_Fotos->setChecked(true);
    s.CheckBox_anzeige_legende->setChecked(true);
    ASSERT_TRUE(p.w->GroupBox_Fotolegende->isVisible());
    // The window's children (the lab picture lies under all of them) and what they hold.
    pruefer.Baum(p.w->Klient, {p.w->Image1});
    panel_pruefen(q, "quelle");
    panel_pruefen(l, "lampe");
    panel_pruefen(b, "blende");
    panel_pruefen(s, "schirm");
    if (ordner) p.w->grab().save(QString("%1/fenster_%2.png").arg(ordner, kennung));
    for (const std::string& f : pruefer.fehler)
        ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(SechsSprachenZweiGroessen, Sprachlayout,
                         ::testing::Combine(::testing::ValuesIn(Sprachdateien),
                                            ::testing::Values(QSize(1024, 768), QSize(800, 600))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param).width());
                         });

} // namespace

namespace {

// The photo legend lies over the laboratory picture: nothing of the picture shows through it,
// whatever colour lies below (a legend without its own background showed the bench).
TEST(Fotolegende, DeckendUeberDemLaborbild) {
    for (const QSize groesse : {QSize(1024, 768), QSize(800, 600)}) {
        SCOPED_TRACE(groesse.width());
        TFensterprobe p(groesse.width(), groesse.height());
        p.w->Fotolegende_zeigen(true);
        // The legend over the bench and the screen, where the picture is far from uniform.
        p.w->GroupBox_Fotolegende->move(p.w->Klient->width() / 2 - 100, p.w->Klient->height() / 2);
        const QRect kasten = p.w->GroupBox_Fotolegende->geometry();
        auto bild = [&] { return p.w->Klient->grab(kasten).toImage(); };
        const QImage vorher = bild();
        const QImage labor_vorher = p.w->Laborbild().Bild().copy(kasten.translated(8, 8));
        // A laboratory in magenta.
        p.w->Laborbild().Hintergrund = QColor(255, 0, 255);
        p.w->positionierung();
        p.w->GroupBox_Fotolegende->move(kasten.topLeft());
        ASSERT_NE(p.w->Laborbild().Bild().copy(kasten.translated(8, 8)), labor_vorher);
        const QImage nachher = bild();
        EXPECT_TRUE(nachher == vorher);
        int magenta = 0;
        for (int y = 0; y < nachher.height(); ++y)
            for (int x = 0; x < nachher.width(); ++x)
                magenta += nachher.pixel(x, y) == qRgb(255, 0, 255);
        EXPECT_EQ(magenta, 0);
    }
}

// The title and the rows without a photo come from the language (texts 351 and 352); rows of
// photos keep what they were written with.
TEST(Fotolegende, TitelUndLeereZeilenInDerSprache) {
    TFensterprobe p(1024, 768);
    TFotolegendenkasten& k = *p.w->GroupBox_Fotolegende;
    TFotolegendenzeile foto;
    foto.Typ = "Elektronen";
    foto.Treffer = "Treffer: 12";
    k.Zeile_setzen(2, foto);
    struct {
        const char* datei;
        const char* titel;
        const char* leer;
    } const faelle[] = {
        {"english", "Photo data", "no photo"},
        {"tuerkish", "Fotoğraf verileri", "fotoğraf yok"},
        {"deutsch", "Daten zu den Fotos", "kein Foto"},
    };
    for (const auto& f : faelle) {
        ASSERT_TRUE(Sprache_laden_aus(std::string(SLIT_SOURCE_LANGUAGES "/") + f.datei + ".txt"));
        k.Sprache_anwenden();
        EXPECT_EQ(k.title(), QString::fromUtf8(f.titel));
        EXPECT_EQ(k.Zeile(1, 0)->text(), QString::fromUtf8(f.leer));
        EXPECT_EQ(k.Zeile(3, 0)->text(), QString::fromUtf8(f.leer));
        EXPECT_EQ(k.Zeile(2, 0)->text(), "Elektronen");
        EXPECT_EQ(k.Zeile(2, 2)->text(), "Treffer: 12");
    }
    EXPECT_EQ(k.title(), "Daten zu den Fotos");
}

} // namespace

namespace {

// The status panels' widths: the design widths while the texts fit; a panel whose text needs
// more takes it from the empty rest first, then from the others in proportion to their unused
// room; the file name is shortened instead of growing.
TEST(Statusfelder, BreitenNachDemTextbedarf) {
    using B = std::array<int, 9>;
    const B entwurf = {10, 10, 10, 10, 10, 10, 10, 10, 5};
    struct {
        const char* fall;
        B bedarf;
        int gesamt;
        B breiten;
    } const faelle[] = {
        {"alles passt", {5, 5, 5, 5, 5, 5, 5, 5, 0}, 100, {10, 10, 10, 10, 10, 10, 10, 10, 20}},
        {"aus dem Rest", {5, 5, 15, 5, 5, 5, 5, 5, 0}, 100, {10, 10, 15, 10, 10, 10, 10, 10, 15}},
        // 5 more for panel 2; panels 0 and 1 have 5 unused each: 2 and 2, the last one from
        // the first of the two.
        {"von den anderen",
         {5, 5, 15, 10, 10, 10, 10, 10, 0},
         80,
         {7, 8, 15, 10, 10, 10, 10, 10, 0}},
        {"Dateiname wird gekürzt",
         {5, 5, 5, 5, 5, 5, 5, 50, 0},
         90,
         {10, 10, 10, 10, 10, 10, 10, 10, 10}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Statusfelder::Breiten(entwurf, f.bedarf, f.gesamt), f.breiten) << f.fall;
}

// A press on a status panel opens the device panel of its design place, also when the panels
// are wider than designed (Spanish at 800 x 600: slit values and lamp need more room).
TEST(Statusfelder, DruckOeffnetDasGeraetDesFeldes) {
    TFensterprobe p(800, 600, 96, false);
    ASSERT_TRUE(Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/spanish.txt"));
    Programm().Sprache = Sprachtext(1);
    p.w->show();
    TLaboraufbau& A = p.lab();
    A.Versuch.Teilchentyp_setzen(0);
    A.Labor.Statuszeile_aktualisieren();
    // Panel i opens: source (type, energy), screen (hits), aperture (slits), lamp, screen (zoom).
    const int geraet[7] = {Tlabor::Bauteil_Quelle, Tlabor::Bauteil_Quelle, Tlabor::Bauteil_Schirm,
                           Tlabor::Bauteil_Blende, Tlabor::Bauteil_Blende, Tlabor::Bauteil_Lampe,
                           Tlabor::Bauteil_Schirm};
    const int entwurf[7] = {101, 68, 98, 136, 153, 163, 150};
    bool breiter = false;
    for (int i = 0; i < 7; ++i) {
        const QLabel* f = p.w->Statuspanel[i];
        breiter |= f->width() > Runden(p.w->Faktor * entwurf[i]);
        // Near both ends of the panel (the zoom panel's right end lies beyond 854 design
        // pixels, where a press does nothing).
        for (const int x : {f->x() + 2, f->x() + f->width() - 3}) {
            if (i == 6 && x > f->x() + 2) continue;
            for (int b = 1; b <= 4; ++b)
                p.panels.Schliessen(b);
            p.panels.Protokoll.clear();
            p.w->StatusBar1MouseDown(x);
            ASSERT_EQ(p.panels.Protokoll.size(), 1u) << i << " bei " << x;
            EXPECT_EQ(p.panels.Protokoll[0], "auf " + std::to_string(geraet[i]))
                << i << " bei " << x;
        }
    }
    EXPECT_TRUE(breiter);
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
}

} // namespace

namespace {

// "Bild speichern ..." speaks every language: the menu entry (text 410) and the failure
// message (412 with the file's name, an empty line, one reason of 413..419), never German in
// another language and never a place holder left over.
TEST(Sprachtexte, BildSpeichernInJederSprache) {
    TFensterprobe p(1024, 768);
    const QString datei = "/nirgends/bild.png";
    const TBildfehler gruende[] = {TBildfehler::Kein_Name,     TBildfehler::Kein_Bild,
                                   TBildfehler::Ordner_fehlt,  TBildfehler::Name_ist_Ordner,
                                   TBildfehler::Nicht_erlaubt, TBildfehler::Unvollstaendig};
    std::vector<QString> deutsch;
    for (const TBildfehler g : gruende)
        deutsch.push_back(Bildfehler_meldung(datei, g));
    for (const char* sprache : Sprachdateien) {
        SCOPED_TRACE(sprache);
        ASSERT_TRUE(Sprache_laden_aus(std::string(SLIT_SOURCE_LANGUAGES "/") + sprache + ".txt"));
        p.w->Menues_beschriften();
        EXPECT_EQ(p.w->Bildspeichern1->text(), QString::fromStdString(Sprachtext(410)));
        for (std::size_t i = 0; i < std::size(gruende); ++i) {
            const QString m = Bildfehler_meldung(datei, gruende[i]);
            const QStringList teile = m.split("\n\n");
            ASSERT_EQ(teile.size(), 2) << m.toStdString();
            EXPECT_EQ(teile[0], QString::fromStdString(Sprachtext(412)).arg(datei));
            EXPECT_FALSE(m.contains("%1")) << m.toStdString();
            EXPECT_FALSE(m.contains("Kein Eintrag")) << m.toStdString();
            if (gruende[i] == TBildfehler::Ordner_fehlt) {
                EXPECT_TRUE(teile[1].contains("/nirgends"));
            }
            EXPECT_EQ(m == deutsch[i], std::string(sprache) == "deutsch") << m.toStdString();
        }
    }
    Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
}

} // namespace
