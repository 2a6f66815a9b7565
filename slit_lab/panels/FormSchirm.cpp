/*
 * Builds the screen panel and turns the laboratory's state into photo legend rows. Every handler
 * first returns while Programm().Rueckstellung is set, which is the case for changes made through
 * Zurueckstellen. It then asks the course (Erlaubt), changes the Tschirm model or puts the control
 * back, and books the outcome with Buchen. A photo is taken by capturing the legend row first,
 * then copying the screen, then handing the row to the window through the Legende_schreiben
 * callback. Mouse presses on the panel's controls, caught by the event filter, stop the firing
 * timer until release.
 */
#include "panels/FormSchirm.h"

#include "model/Sprache.h"
#include "model/Teilchenkatalog.h"
#include "panels/Blendenbilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Model texts are std::string; fromStdString reads them as UTF-8.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string Zahl(long long n) {
    return std::to_string(n);
}

} // namespace

// --------------------------------------------------------------------------- legend rows

TFotolegendenzeile Legendenzeile(const TLaboraufbau& a) {
    TFotolegendenzeile z;
    const TQuelle& q = a.Quelle;
    const Tblende& b = a.Blende;
    const TLampe& l = a.Lampe;
    // A type at or past Teilchentypen reads the catalogue's last entry rather than indexing past
    // it.
    const int typ = std::min<int>(q.Teilchentyp, Teilchentypen - 1);
    z.Typ = Sprachtext(Teilchenkatalog()[typ].Statustext);
    // Only quantum objects get an energy line; for other types Energie is left as the row was
    // default-built.
    if (q.Quantenobjekt) {
        // The shown wavelength is Wellenlaenge scaled by Lambdafaktor and rounded to a whole
        // number, e.g. 123 × 0.5 = 61.5 → 62, followed directly by Lambdaeinheit with no space.
        const double lambda = double(q.Wellenlaenge) * double(q.Lambdafaktor);
        z.Energie = Zahl(q.Energie) + " " + q.Energieeinheit + " = " +
                    Zahl(static_cast<long long>(std::nearbyint(lambda))) + q.Lambdaeinheit;
    }
    z.Treffer = Sprachtext(349) + ": " + Zahl(a.Versuch.Schusszahl);
    // The spacing line is written only when both slits are open; with one slit the row keeps the
    // other slit text and no spacing.
    const bool beide = b.Spalt1_offen && b.Spalt2_offen;
    z.Spalten = Sprachtext(beide ? 353 : 354);
    if (beide) z.Spaltabstand = Sprachtext(356) + ": " + Zahl(b.Spaltabstand) + " " + b.Einheit;
    z.Spaltbreite = Sprachtext(355) + ": " + Zahl(b.Spaltbreite) + " " + b.Einheit;
    z.Beleuchtung = Sprachtext(358) + ":";
    // A lit lamp shows its wavelength in nm and its intensity in %; a dark lamp shows a single
    // text.
    z.Beleuchtungsdaten = l.An ? Zahl(l.Lichtwellenlaenge) + " nm " + Sprachtext(334) + " " +
                                     Zahl(l.Intensitaet) + " % " + Sprachtext(331)
                               : Sprachtext(333);
    z.Zoom = Sprachtext(357) + ":";
    // The zoom reads as the factor, a hyphen, then a text, e.g. "100-" followed by that text.
    z.Zoomwert = Zahl(a.Schirm.Zoom) + "-" + Sprachtext(345);
    return z;
}

// A missing photo's row carries only its type text; every other field stays empty.
TFotolegendenzeile Leere_Legendenzeile() {
    TFotolegendenzeile z;
    z.Typ = Sprachtext(352);
    return z;
}

// Nothing is written when the panel is null or its parent is not a legend box.
void Fotolegende_anzeigen(QFrame* panel, int k, const TFotolegendenzeile& zeile) {
    if (!panel) return;
    if (auto* kasten = qobject_cast<TFotolegendenkasten*>(panel->parentWidget()))
        kasten->Zeile_setzen(k, zeile);
}

// --------------------------------------------------------------------------- the panel

TFormSchirm::TFormSchirm(TLaboraufbau& aufbau, QWidget* eltern)
    : TPanelrahmen(aufbau, aBedienfensterSchirm, eltern) {
    setObjectName("FormSchirm");
    setWindowTitle("Beobachtungsschirm");
    // The panel starts at its design size; Anordnen may widen it once the language's texts are
    // known.
    Klientgroesse_setzen(Breite, Hoehe);
    Dialogtasten_sperren(true);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(20, 20, 70, 90);
    Image1->setPixmap(QPixmap::fromImage(TBlendenbilder::Bild("schirm")));

    GroupBox1 = new QGroupBox("aktueller Versuch", this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(110, 10, 115, 153);
    GroupBox2 = new QGroupBox("Archiv", this);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(242, 10, 118, 153);

    // Each check box spans its group's width less 10 pixels; Anordnen refits it after the group is
    // resized.
    auto kasten = [](QGroupBox* g, const char* name, int y, const char* text) {
        auto* c = new QCheckBox(text, g);
        c->setObjectName(name);
        c->move(8, y);
        c->resize(g->width() - 10, 18);
        return c;
    };
    CheckBox_Anzeige_theo = kasten(GroupBox1, "CheckBox_Anzeige_theo", 22, "theo. Verlauf");
    CheckBox_Anzeige_Auswert = kasten(GroupBox1, "CheckBox_Anzeige_Auswert", 42, "Auswertung ");
    CheckBox_Anzeige_Auswert->setToolTip("Treffer aufsummieren (an/aus)");
    CheckBox_anzeige_Fotos = kasten(GroupBox2, "CheckBox_anzeige_Fotos", 22, "Fotostreifen");
    CheckBox_anzeige_legende = kasten(GroupBox2, "CheckBox_anzeige_legende", 42, "Legende");
    // toggled also fires on setChecked, so these handlers must rely on their Rueckstellung guard
    // for programmatic changes.
    connect(CheckBox_Anzeige_theo, &QCheckBox::toggled, this,
            [this] { CheckBox_Anzeige_theoClick(); });
    connect(CheckBox_Anzeige_Auswert, &QCheckBox::toggled, this,
            [this] { CheckBox_Anzeige_AuswertClick(); });
    connect(CheckBox_anzeige_Fotos, &QCheckBox::toggled, this,
            [this] { CheckBox_anzeige_FotosClick(); });
    connect(CheckBox_anzeige_legende, &QCheckBox::toggled, this,
            [this] { CheckBox_anzeige_legendeClick(); });

    Label3 = new QLabel("Zoom:", GroupBox1);
    Label3->setObjectName("Label3");
    Label3->move(10, 67);
    ComboBox_Zoom = new QComboBox(GroupBox1);
    ComboBox_Zoom->setObjectName("ComboBox_Zoom");
    ComboBox_Zoom->setGeometry(8, 86, 102, 23);
    // Entry i stands for the factor 10^i; Zoomindex and ComboBox_ZoomChange both rely on this
    // order.
    ComboBox_Zoom->addItems({"1 x", "10 x", "100 x", "1.000 x", "10.000 x", "100.000 x"});
    // A screen reader names the list by its caption, in every language.
    Label3->setBuddy(ComboBox_Zoom);

    BitBtn_Versuch_loeschen = new QPushButton("Reset", GroupBox1);
    BitBtn_Versuch_loeschen->setObjectName("BitBtn_Versuch_loeschen");
    BitBtn_Versuch_loeschen->setGeometry(8, 122, 74, 23);
    BitBtn_Versuch_loeschen->setToolTip("aktuellen Versuch löschen");
    BitBtn_Versuch_loeschen->setIcon(QPixmap::fromImage(TBlendenbilder::Bild("besen")));
    BitBtn_Versuch_loeschen->setCursor(Qt::PointingHandCursor);
    // Stays disabled until the model enables it through Resetknopf_aktiv_setzen.
    BitBtn_Versuch_loeschen->setEnabled(false);
    connect(BitBtn_Versuch_loeschen, &QPushButton::clicked, this,
            [this] { BitBtn_Versuch_loeschenClick(); });

    Autoloeschen = new QToolButton(GroupBox1);
    Autoloeschen->setObjectName("Autoloeschen");
    Autoloeschen->setGeometry(86, 122, 23, 23);
    Autoloeschen->setText("A");
    Autoloeschen->setToolTip("Automatisches Löschen an/aus");
    Autoloeschen->setCheckable(true);
    Autoloeschen->setChecked(true);
    // clicked, unlike toggled, does not fire on setChecked, so restoring the button from the model
    // never runs AutoloeschenClick.
    connect(Autoloeschen, &QToolButton::clicked, this, [this] { AutoloeschenClick(); });

    // Index 0 of both button arrays is never filled; rows k = 1, 2, 3 sit at y = 72, 97, 122.
    for (int k = 1; k <= 3; ++k) {
        const int y = 72 + (k - 1) * 25;
        auto* m = new QPushButton(GroupBox2);
        m->setObjectName(k == 3 ? "BitBtn_foto_machen3" : QString("BitBtn_Foto_machen%1").arg(k));
        m->setGeometry(8, y, 49, 23);
        m->setIcon(QPixmap::fromImage(TBlendenbilder::Bild("foto")));
        m->setText(QString::number(k));
        m->setToolTip(QString("Streifen %1 belichten").arg(k));
        connect(m, &QPushButton::clicked, this, [this, k] { BitBtn_foto_machenClick(k); });
        auto* l = new QPushButton(GroupBox2);
        l->setObjectName(QString("BitBtn_Foto_loeschen%1").arg(k));
        l->setGeometry(62, y, 49, 23);
        l->setIcon(QPixmap::fromImage(TBlendenbilder::Bild("radierer")));
        l->setText(QString::number(k));
        l->setToolTip(QString("Streifen %1 löschen").arg(k));
        // A delete button is enabled only while its photo exists (after exposure, or from
        // Foto_vorhanden in FormActivate).
        l->setEnabled(false);
        connect(l, &QPushButton::clicked, this, [this, k] { BitBtn_foto_loeschenClick(k); });
        BitBtn_Foto_machen[k] = m;
        BitBtn_Foto_loeschen[k] = l;
    }

    BitBtn1 = Abbruchknopf("OK", 385, 18);
    BitBtn1->setObjectName("BitBtn1");

    // Holding a mouse button on these pauses the firing.
    for (QWidget* w : std::initializer_list<QWidget*>{
             CheckBox_Anzeige_theo, CheckBox_Anzeige_Auswert, CheckBox_anzeige_Fotos,
             CheckBox_anzeige_legende, BitBtn_Versuch_loeschen})
        w->installEventFilter(this);
    for (int k = 1; k <= 3; ++k) {
        BitBtn_Foto_machen[k]->installEventFilter(this);
        BitBtn_Foto_loeschen[k]->installEventFilter(this);
    }

    // FormCreate: the zoom entry of the model.
    Zurueckstellen(
        [this] { ComboBox_Zoom->setCurrentIndex(std::max(0, Zoomindex(A.Schirm.Zoom))); });
    // Connected only after the initial index is set, so building the panel does not run
    // ComboBox_ZoomChange.
    connect(ComboBox_Zoom, &QComboBox::currentIndexChanged, this,
            [this] { ComboBox_ZoomChange(); });
    // All three rows start as missing photos; Legende[0] is unused.
    for (int k = 1; k <= 3; ++k)
        Legende[k] = Leere_Legendenzeile();
    Tasten_anmelden();
}

// Compares the zoom with 1, 10, …, 100000; e.g. 1000 gives 3, while 500 gives -1. Callers clamp -1
// to 0, so an unknown factor shows "1 x".
int TFormSchirm::Zoomindex(int32_t zoom) {
    int32_t z = 1;
    for (int i = 0; i <= 5; ++i, z *= 10)
        if (z == zoom) return i;
    return -1;
}

// --------------------------------------------------------------------------- frame

void TFormSchirm::resizeEvent(QResizeEvent* e) {
    TPanelrahmen::resizeEvent(e);
    FormResize();
}

void TFormSchirm::FormResize() {
    // Anordnen resizes the panel, which raises resizeEvent and so FormResize again; the flag stops
    // that recursion.
    if (sprache_laeuft_) return;
    sprache_laeuft_ = true;
    // The return value decides whether tooltips are set or cleared below.
    const bool hinweise = Sprache_anwenden(340, "Schirm");
    GroupBox1->setTitle(Q(Sprachtext(341)));
    CheckBox_Anzeige_theo->setText(Q(Sprachtext(342)));
    CheckBox_Anzeige_Auswert->setText(Q(Sprachtext(343)));
    Label3->setText(Beschriftung(344));
    // The label's new width enters the width of GroupBox1 in Anordnen.
    Label3->adjustSize();
    GroupBox2->setTitle(Q(Sprachtext(346)));
    CheckBox_anzeige_Fotos->setText(Q(Sprachtext(347)));
    CheckBox_anzeige_legende->setText(Q(Sprachtext(348)));
    BitBtn_Versuch_loeschen->setText(Q(Sprachtext(364)));
    // Must follow the text changes, since every width it computes comes from the current captions.
    Anordnen();
    CheckBox_Anzeige_Auswert->setToolTip(hinweise ? "Treffer aufsummieren (an/aus)" : QString());
    BitBtn_Versuch_loeschen->setToolTip(hinweise ? "aktuellen Versuch löschen" : QString());
    Autoloeschen->setToolTip(hinweise ? "Automatisches Löschen an/aus" : QString());
    for (int k = 1; k <= 3; ++k) {
        BitBtn_Foto_machen[k]->setToolTip(hinweise ? QString("Streifen %1 belichten").arg(k)
                                                   : QString());
        BitBtn_Foto_loeschen[k]->setToolTip(hinweise ? QString("Streifen %1 löschen").arg(k)
                                                     : QString());
    }
    // The buttons show only a letter or a number: a screen reader says what they do.
    Autoloeschen->setAccessibleName(tr("Automatisches Löschen an/aus"));
    for (int k = 1; k <= 3; ++k) {
        BitBtn_Foto_machen[k]->setAccessibleName(tr("Streifen %1 belichten").arg(k));
        BitBtn_Foto_loeschen[k]->setAccessibleName(tr("Streifen %1 löschen").arg(k));
    }
    sprache_laeuft_ = false;
}

void TFormSchirm::Anordnen() {
    // Widest text need among the given boxes.
    auto kaesten = [](std::initializer_list<QCheckBox*> k) {
        int b = 0;
        for (const QCheckBox* c : k)
            b = std::max(b, Textbedarf(c));
        return b;
    };
    // "Reset" is 74 pixels wide (100 for Turkish, whose font is larger) or as wide as its text;
    // "A" follows it.
    const int reset =
        std::max(Sprachtext(300) == "Kaynak" ? 100 : 74, Textbedarf(BitBtn_Versuch_loeschen));
    BitBtn_Versuch_loeschen->resize(reset, BitBtn_Versuch_loeschen->height());
    // For the design width 74: 8 + 74 + 4 puts "A" at x = 86.
    Autoloeschen->move(BitBtn_Versuch_loeschen->x() + reset + 4, Autoloeschen->y());
    // A group is never narrower than its design width. At design sizes, Autoloeschen's right edge
    // 109 + 6 gives exactly 115.
    const int g1 = std::max({115, Textbedarf(GroupBox1),
                             8 + kaesten({CheckBox_Anzeige_theo, CheckBox_Anzeige_Auswert}) + 2,
                             Label3->x() + Label3->width() + 5,
                             Autoloeschen->x() + Autoloeschen->width() + 6});
    const int g2 = std::max({118, Textbedarf(GroupBox2),
                             8 + kaesten({CheckBox_anzeige_Fotos, CheckBox_anzeige_legende}) + 2});
    GroupBox1->resize(g1, GroupBox1->height());
    // GroupBox2 stays 17 pixels right of GroupBox1: 110 + 115 + 17 = 242, its design x.
    GroupBox2->setGeometry(GroupBox1->x() + g1 + 17, GroupBox2->y(), g2, GroupBox2->height());
    for (QCheckBox* c : {CheckBox_Anzeige_theo, CheckBox_Anzeige_Auswert, CheckBox_anzeige_Fotos,
                         CheckBox_anzeige_legende})
        c->resize(c->parentWidget()->width() - 10, c->height());
    // At design sizes 242 + 118 + 12 = 372 = Breite, so the panel only ever grows.
    Klientgroesse_setzen(std::max(Breite, GroupBox2->x() + g2 + 12), Hoehe);
}

void TFormSchirm::FormActivate() {
    if (Aktivierungsmarke == 1) return;
    // The language of the first display (the size of the panel never changes afterwards).
    FormResize();
    const Tschirm& s = A.Schirm;
    // All controls are set through Zurueckstellen so that their handlers neither change the model
    // nor book anything.
    Zurueckstellen([&] {
        CheckBox_Anzeige_theo->setChecked(s.Theorie_zeigen);
        CheckBox_Anzeige_Auswert->setChecked(s.Auswertung_zeigen);
        Autoloeschen->setChecked(s.Autoloeschen);
        ComboBox_Zoom->setCurrentIndex(std::max(0, Zoomindex(s.Zoom)));
        CheckBox_anzeige_Fotos->setChecked(s.Fotostreifen_zeigen);
        CheckBox_anzeige_legende->setChecked(s.Legende_zeigen);
    });
    // Enabling is based on the model's strip setting, after the boxes show the model.
    Kaesten_freigeben();
    for (int k = 1; k <= 3; ++k)
        BitBtn_Foto_loeschen[k]->setEnabled(s.Foto_vorhanden[k]);
    // Other panels closed, the panel's visibility booked.
    TPanelrahmen::FormActivate();
}

// With the strips on, the evaluation box is locked, and the theory box is usable only while
// evaluation is off. The legend box is usable only with the strips on.
void TFormSchirm::Kaesten_freigeben() {
    const Tschirm& s = A.Schirm;
    if (s.Fotostreifen_zeigen) {
        CheckBox_anzeige_legende->setEnabled(true);
        CheckBox_Anzeige_Auswert->setEnabled(false);
        CheckBox_Anzeige_theo->setEnabled(!s.Auswertung_zeigen);
    } else {
        CheckBox_anzeige_legende->setEnabled(false);
        CheckBox_Anzeige_Auswert->setEnabled(true);
        CheckBox_Anzeige_theo->setEnabled(true);
    }
}

bool TFormSchirm::Feuerpause_knopf(QObject* o) const {
    if (o == CheckBox_Anzeige_theo || o == CheckBox_Anzeige_Auswert ||
        o == CheckBox_anzeige_Fotos || o == CheckBox_anzeige_legende ||
        o == BitBtn_Versuch_loeschen)
        return true;
    for (int k = 1; k <= 3; ++k)
        if (o == BitBtn_Foto_machen[k] || o == BitBtn_Foto_loeschen[k]) return true;
    return false;
}

// The event is not consumed here, so the control still receives its click after the timer is
// paused.
bool TFormSchirm::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (Feuerpause_knopf(objekt)) {
        if (ereignis->type() == QEvent::MouseButtonPress) GroupBox1MouseDown();
        if (ereignis->type() == QEvent::MouseButtonRelease) GroupBox1MouseUp();
    }
    return TPanelrahmen::eventFilter(objekt, ereignis);
}

void TFormSchirm::GroupBox1MouseDown() {
    // Stops the timer unconditionally; the release restarts it only if the source is on.
    A.Fenster().Schusstimer_aktiv_setzen(false);
}

void TFormSchirm::GroupBox1MouseUp() {
    A.Fenster().Schusstimer_aktiv_setzen(A.Quelle.An);
}

// Used to put a box back after a refusal and for changes coming from the model.
void TFormSchirm::Kasten_setzen(QCheckBox* box, bool an) {
    Zurueckstellen([&] { box->setChecked(an); });
}

// --------------------------------------------------------------------------- current experiment

void TFormSchirm::CheckBox_Anzeige_theoClick() {
    if (Programm().Rueckstellung) return;
    Tschirm& s = A.Schirm;
    // On refusal the box is restored, and in both cases the model's resulting value is booked.
    if (A.Kurs().Erlaubt(aTheoVerlauf))
        s.Theorie_setzen(CheckBox_Anzeige_theo->isChecked());
    else
        Kasten_setzen(CheckBox_Anzeige_theo, s.Theorie_zeigen);
    Buchen(aTheoVerlauf, s.Theorie_zeigen);
}

void TFormSchirm::CheckBox_Anzeige_AuswertClick() {
    if (Programm().Rueckstellung) return;
    Tschirm& s = A.Schirm;
    // Unlike the theory box, a refusal here returns without booking.
    if (!A.Kurs().Erlaubt(aSchirmauswertung)) {
        Kasten_setzen(CheckBox_Anzeige_Auswert, s.Auswertung_zeigen);
        return;
    }
    s.Auswertung_setzen(CheckBox_Anzeige_Auswert->isChecked());
    Buchen(aSchirmauswertung, s.Auswertung_zeigen);
}

void TFormSchirm::ComboBox_ZoomChange() {
    // During a reset only the model part is skipped; the focus move below still runs.
    if (!Programm().Rueckstellung) {
        Tschirm& s = A.Schirm;
        if (A.Kurs().Erlaubt(aZoomfaktor)) {
            // An empty combo (index -1) counts as 0. Index 3 gives pow = 1000.0, which lround
            // turns into 1000 exactly.
            const int i = std::clamp(ComboBox_Zoom->currentIndex(), 0, 5);
            s.Zoom_setzen(static_cast<int32_t>(std::lround(std::pow(10.0, i))));
            if (Positionsanzeige_erneuern) Positionsanzeige_erneuern();
        } else {
            Zurueckstellen([&] { ComboBox_Zoom->setCurrentIndex(std::max(0, Zoomindex(s.Zoom))); });
        }
        // The model's zoom is booked whether the change was allowed or refused.
        Buchen(aZoomfaktor, s.Zoom);
    }
    // Focus goes to the OK button after any change while the panel is visible.
    if (isVisible()) BitBtn1->setFocus();
}

void TFormSchirm::BitBtn_Versuch_loeschenClick() {
    if (Programm().Rueckstellung) return;
    Tschirm& s = A.Schirm;
    if (A.Kurs().Erlaubt(aLoeschen)) {
        // Emptied whatever the auto-clear setting, which stays as it was.
        const bool vorher = s.Autoloeschen;
        s.Autoloeschen = true;
        A.Versuch.Versuch_loeschen();
        s.Autoloeschen = vorher;
    }
    // Booked with the model's emptiness flag, also when the course refused.
    Buchen(aLoeschen, s.Leer);
}

void TFormSchirm::AutoloeschenClick() {
    if (Programm().Rueckstellung) return;
    Tschirm& s = A.Schirm;
    // Shows a state on the button without running this handler again.
    auto knopf = [this](bool gedrueckt) {
        Zurueckstellen([&] { Autoloeschen->setChecked(gedrueckt); });
    };
    if (!A.Kurs().Erlaubt(aAutoloeschen)) {
        knopf(s.Autoloeschen);
        return;
    }
    // The click has already flipped the button, so the model value decides. Switching off asks
    // first; switching on needs no question.
    if (s.Autoloeschen) {
        // No hits arrive while the question is open.
        A.Fenster().Schusstimer_aktiv_setzen(false);
        bool ok;
        // When set, the callback replaces the message box, e.g. so that no dialog blocks.
        if (Autoloeschen_bestaetigen) {
            ok = Autoloeschen_bestaetigen();
        } else {
            // Cancel is the default button, so Enter keeps auto-clear on.
            ok = QMessageBox::question(
                     this, Q(Sprachtext(202)),
                     Q(Sprachtext(204) + Sprachtext(205) + Sprachtext(206) + Sprachtext(207)),
                     QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
        }
        if (ok) s.Autoloeschen = false;
        // After Cancel the button goes back to checked, matching the model.
        knopf(s.Autoloeschen);
        A.Fenster().Schusstimer_aktiv_setzen(A.Quelle.An);
    } else {
        s.Autoloeschen = true;
        knopf(true);
    }
    Buchen(aAutoloeschen, s.Autoloeschen);
}

// --------------------------------------------------------------------------- archive

void TFormSchirm::CheckBox_anzeige_FotosClick() {
    if (Programm().Rueckstellung) return;
    Tschirm& s = A.Schirm;
    if (A.Kurs().Erlaubt(aFotoarchiv)) {
        const bool an = CheckBox_anzeige_Fotos->isChecked();
        // The boxes first: the redraw behind the progress window can take a while.
        s.Fotostreifen_zeigen = an;
        Kaesten_freigeben();
        // Runs the slow redraw after the boxes are already right.
        s.Fotostreifen_setzen(an);
    } else {
        Kasten_setzen(CheckBox_anzeige_Fotos, s.Fotostreifen_zeigen);
    }
    Buchen(aFotoarchiv, s.Fotostreifen_zeigen);
}

void TFormSchirm::CheckBox_anzeige_legendeClick() {
    if (Programm().Rueckstellung) return;
    Tschirm& s = A.Schirm;
    if (A.Kurs().Erlaubt(aFotolegende))
        s.Legende_setzen(CheckBox_anzeige_legende->isChecked());
    else
        Kasten_setzen(CheckBox_anzeige_legende, s.Legende_zeigen);
    Buchen(aFotolegende, s.Legende_zeigen);
}

// Keeps the row the window shows, then forwards it when the window has set the callback.
void TFormSchirm::Legende_setzen(int k, const TFotolegendenzeile& zeile) {
    Legende[k] = zeile;
    if (Legende_schreiben) Legende_schreiben(k, zeile);
}

void TFormSchirm::BitBtn_foto_machenClick(int k) {
    // The arrays hold indexes 0..3, so k outside 1..3 is ignored.
    if (k < 1 || k > 3 || Programm().Rueckstellung) return;
    // The three exposure permissions are consecutive: k = 2 asks for aFoto1 + 1.
    if (!A.Kurs().Erlaubt(aFoto1 + k - 1)) return;
    A.Klang("foto");
    // The row of the experiment before the photo's redraw (it does not change the data).
    const TFotolegendenzeile zeile = Legendenzeile(A);
    A.Schirm.Foto_machen(k);
    GroupBox2->update();
    BitBtn_Foto_loeschen[k]->setEnabled(true);
    Legende_setzen(k, zeile);
    // Booking comes last, after the model records the photo in Foto_vorhanden.
    Foto_buchen(k, true);
}

void TFormSchirm::BitBtn_foto_loeschenClick(int k) {
    if (k < 1 || k > 3 || Programm().Rueckstellung) return;
    if (!A.Kurs().Erlaubt(aFoto1Loeschen + k - 1)) return;
    const Tschirm& s = A.Schirm;
    // The eraser sound plays only with sound on, strips shown and more than 500 hits on the photo.
    if (A.Labor.Sound_an && s.Fotostreifen_zeigen && s.Fototreffer[k] > 500) A.Klang("eraser");
    Foto_entfernen(k);
    Foto_buchen(k, false);
}

void TFormSchirm::Foto_entfernen(int k) {
    if (k < 1 || k > 3) return;
    // Removes the photo from the model; Foto_entfernt then updates only the controls.
    A.Schirm.Foto_loeschen(k);
    // The window passes the deletion on as well; doing it here keeps the panel right without.
    Foto_entfernt(k);
}

// Repaints the archive, disables delete k and empties legend row k, without touching the model.
void TFormSchirm::Foto_entfernt(int k) {
    if (k < 1 || k > 3) return;
    GroupBox2->update();
    BitBtn_Foto_loeschen[k]->setEnabled(false);
    Legende_setzen(k, Leere_Legendenzeile());
}

// Changes nothing outside an active course.
void TFormSchirm::Foto_buchen(int k, bool machen) {
    TKursschnittstelle& kurs = A.Kurs();
    if (!kurs.Lehrgang_aktiv()) return;
    const int belichten = aFoto1 + k - 1;
    const int loeschen = aFoto1Loeschen + k - 1;
    // Presence is read after the model change, so it is 1 after an exposure and 0 after a
    // deletion.
    const bool vorhanden = A.Schirm.Foto_vorhanden[k];
    // A photo taken against the target has to be deleted again, and the other way round.
    if (kurs.Soll_erreicht(belichten, vorhanden ? 1 : 0))
        kurs.Aufgabe_entfernen(machen ? belichten : loeschen);
    else if (kurs.Beobachtet(belichten))
        kurs.Aufgabe_hinzufuegen(machen ? loeschen : belichten);
    // The course's buttons are refreshed after every booking, then the course handles the change.
    kurs.Knoepfe_setzen();
    kurs.Nach_Aenderung();
}

// --------------------------------------------------------------------------- from the model

void TFormSchirm::Resetknopf_aktiv_setzen(bool aktiv) {
    // The model enables "Reset" when there is something to empty.
    BitBtn_Versuch_loeschen->setEnabled(aktiv);
}

void TFormSchirm::Theorie_haken_setzen(bool an) {
    // Only the box follows the model; no handler runs and nothing is booked.
    Kasten_setzen(CheckBox_Anzeige_theo, an);
}

void TFormSchirm::Fotostreifen_haken_setzen(bool an) {
    Kasten_setzen(CheckBox_anzeige_Fotos, an);
    // The other boxes' enabling is based on the model's strip flag, as in the click handler.
    Kaesten_freigeben();
}

void TFormSchirm::Legende_haken_setzen(bool an) {
    // The legend box follows the model without its handler acting.
    Kasten_setzen(CheckBox_anzeige_legende, an);
}
