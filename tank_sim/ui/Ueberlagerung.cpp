/*
 * Builds the tab for superposing one-dimensional waves and keeps its controls, its computation
 * `Rechnung` and its off-screen picture `Bild` in step. SteuerelementeLesen takes every control
 * into Rechnung within fixed ranges, writes the accepted values back, then recomputes and
 * repaints. SteuerelementeFuellen works the other way under the Rueckstellung flag, so the change
 * signals it triggers do not read back. Timer1 animates, the arrow buttons step by hand, and the
 * drawing area reports resizes and mouse positions. A chosen demonstration overwrites Rechnung and
 * is dropped once a setting no longer matches it.
 */
#include "ui/Ueberlagerung.h"

#include "ui/Rollbereich.h"
#include "ui/Simu3dAnbindung.h"
#include "ui/UeberlagerungsBeispiele.h"
#include "ui/UeberlagerungsBild.h"
#include "ui/Zahleneingabe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>
#include <utility>

// The drawing area PBUeberlagerung: shows the off-screen picture, reports its size and the
// mouse to the tab.
class TUeberlagerungsFlaeche : public QWidget {
public:
    // The tab is the area's parent, so the stored pointer is valid for the area's whole life.
    explicit TUeberlagerungsFlaeche(TUeberlagerung* tab) : QWidget(tab), Tab(tab) {
        setObjectName("PBUeberlagerung");
        setMinimumSize(200, 120);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Qt does not clear the background before painting, because the picture is drawn over the
        // area and FlaecheGeaendert keeps it at the area's size.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, Tab->Bild);
    }
    // Every resize goes to the tab, which makes a new picture of that size and draws it.
    void resizeEvent(QResizeEvent*) override { Tab->FlaecheGeaendert(); }
    // A press sets the crosshair at the pointer's position.
    void mousePressEvent(QMouseEvent* ev) override {
        Tab->MausGesetzt(ev->position().toPoint().x(), ev->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent* ev) override {
        // A move changes the crosshair only while the left button is held, so dragging moves it.
        if (ev->buttons() & Qt::LeftButton)
            Tab->MausGesetzt(ev->position().toPoint().x(), ev->position().toPoint().y());
    }

private:
    TUeberlagerung* Tab;
};

// The tab's "2D-Wellen" section: the file reader asks it for the present settings (defaults of
// a read, and what is saved) and hands an accepted file's settings back.
class TUeberlagerungsAbschnitt : public TWellenAbschnitt {
public:
    explicit TUeberlagerungsAbschnitt(TUeberlagerung& tab) : Tab(tab) {}
    // Aktuell delivers the tab's present settings through Daten, and Setzen passes file settings
    // through DatenSetzen and its range checks.
    TWellenDaten Aktuell() const override { return Tab.Daten(); }
    void Setzen(const TWellenDaten& d) override { Tab.DatenSetzen(d); }

private:
    TUeberlagerung& Tab;
};

namespace {

// Fixed-point text in TZahleneingabe's number format; e.g. 0.05 with 3 digits gives "0.050", with
// that format's decimal separator.
QString ZahlText(double wert, int stellen) {
    return TZahleneingabe::Zahlformat().toString(wert, 'f', stellen);
}

QLineEdit* Eingabe(const char* name, QWidget* eltern) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setFixedWidth(56);
    // A fixed entry must not make its group claim the spare width of a wide window.
    e->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return e;
}

// The order matters because a form's combo index is the Form value stored in Rechnung: index 0 is
// the sine and index 8 is no wave. The texts are only marked for translation here; tr translates
// them when they are added to the combo.
const char* const WELLENFORMEN[] = {
    QT_TRANSLATE_NOOP("TUeberlagerung", "Sinus"),
    QT_TRANSLATE_NOOP("TUeberlagerung", "Puls n. unten (periodisch)"),
    QT_TRANSLATE_NOOP("TUeberlagerung", "Puls n. oben (periodisch)"),
    QT_TRANSLATE_NOOP("TUeberlagerung", "Puls u/o (periodisch)"),
    QT_TRANSLATE_NOOP("TUeberlagerung", "Puls n. unten (1x)"),
    QT_TRANSLATE_NOOP("TUeberlagerung", "Puls n. oben (1x)"),
    QT_TRANSLATE_NOOP("TUeberlagerung", "Puls u/o (1x)"),
    QT_TRANSLATE_NOOP("TUeberlagerung", "Puls o/u (1x)"),
    QT_TRANSLATE_NOOP("TUeberlagerung", "keine Welle")};

} // namespace

// The random generator behind the occasional request starts from the clock; setzeZufallsSaat can
// fix its seed.
TUeberlagerung::TUeberlagerung(QWidget* parent)
    : QWidget(parent), Abschnitt(std::make_unique<TUeberlagerungsAbschnitt>(*this)),
      Zufall(
          static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
    setObjectName("TSUeberlagerung");
    // The picture starts at 720 × 360 and follows the drawing area's size from then on.
    Bild = QImage(720, 360, QImage::Format_RGB32);
    Bild.fill(QColor(192, 192, 192));
    // A 50 ms timer drives the animation, one time step per tick.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &TUeberlagerung::Timer1Timer);
    // The order is needed: the controls must exist before they are filled, the groups follow the
    // mode, and the measures come from the picture size before the first Berechnen and drawing.
    OberflaecheAufbauen();
    SteuerelementeFuellen();
    GruppenZeigen();
    Rechnung.MasseBerechnen(Bild.width(), Bild.height());
    Rechnung.Berechnen();
    ZeitAnzeigen();
    TUeberlagerungsBild::Zeichnen(Bild, Rechnung);
}

TUeberlagerung::~TUeberlagerung() = default;

void TUeberlagerung::OberflaecheAufbauen() {
    // Controls on top: the wave (or reflection) groups and the mode box in one row, the
    // common entries in a row below them; a window too narrow for the rows scrolls them
    // sideways. Then the animation buttons, then the drawing, which takes the rest.
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(4, 4, 4, 4);

    // The demonstrations come first: a teacher looks for them before any single setting.
    auto* beispielZeile = new QHBoxLayout;
    haupt->addLayout(beispielZeile);
    beispielZeile->addWidget(new QLabel(tr("Beispiel:"), this));
    CBBeispiel = new QComboBox(this);
    CBBeispiel->setObjectName("CBBeispiel");
    CBBeispiel->setAccessibleName(tr("Beispiel"));
    // Index 0 stands for the user's own settings, so demonstration n sits at index n + 1.
    CBBeispiel->addItem(tr("eigene Einstellungen"));
    for (const TUeberlagerungsBeispiel& b : UeberlagerungsBeispiele())
        CBBeispiel->addItem(b.TitelText());
    CBBeispiel->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    beispielZeile->addWidget(CBBeispiel);
    beispielZeile->addStretch();
    // The sentence gets a row of its own, as wide as the tab, and wraps there; it is hidden
    // while no demonstration is chosen.
    LBeispielAussage = new QLabel(this);
    LBeispielAussage->setObjectName("LBeispielAussage");
    LBeispielAussage->setWordWrap(true);
    QFont aussageSchrift = LBeispielAussage->font();
    aussageSchrift.setBold(true);
    LBeispielAussage->setFont(aussageSchrift);
    LBeispielAussage->hide();
    haupt->addWidget(LBeispielAussage);
    auto* steuerung = new QWidget;
    steuerung->setObjectName("Steuerung");
    auto* zeilen = new QVBoxLayout(steuerung);
    zeilen->setContentsMargins(0, 0, 0, 0);
    auto* oben = new QHBoxLayout;
    zeilen->addLayout(oben);

    // Builds one wave group and stores its controls through the references, so the same code
    // yields the members of both waves.
    auto welleGruppe = [steuerung](int nr, QLineEdit*& lambda, QLineEdit*& amplitude,
                                   QComboBox*& richtung, QComboBox*& form) {
        auto* g = new QGroupBox(tr("Welle %1").arg(nr), steuerung);
        g->setObjectName(QString("GBWelle%1").arg(nr));
        auto* l = new QGridLayout(g);
        l->addWidget(new QLabel(tr("Wellenlänge:"), g), 0, 0);
        lambda = Eingabe(nr == 1 ? "ELambda1" : "ELambda2", g);
        l->addWidget(lambda, 0, 1);
        l->addWidget(new QLabel(tr("Gitterpunkte"), g), 0, 2);
        l->addWidget(new QLabel(tr("Amplitude:"), g), 1, 0);
        amplitude = Eingabe(nr == 1 ? "EAmplitude1" : "EAmplitude2", g);
        l->addWidget(amplitude, 1, 1);
        l->addWidget(new QLabel(tr("Richtung: nach"), g), 2, 0);
        richtung = new QComboBox(g);
        richtung->setObjectName(nr == 1 ? "CBRichtung1" : "CBRichtung2");
        // Index 0 ("rechts") stands for Richtung 1 and index 1 for -1; SteuerelementeFuellen and
        // SteuerelementeLesen both keep that mapping.
        richtung->addItems({tr("rechts"), tr("links")});
        richtung->setMinimumWidth(80);
        l->addWidget(richtung, 2, 1, 1, 2);
        l->addWidget(new QLabel(tr("W.Form:"), g), 3, 0);
        form = new QComboBox(g);
        form->setObjectName(nr == 1 ? "CBWForm1" : "CBWForm2");
        for (const char* f : WELLENFORMEN)
            form->addItem(tr(f));
        // Wide enough for the longest form, so a chosen pulse is never shown cut.
        form->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        l->addWidget(form, 3, 1, 1, 2);
        // The same captions stand in both groups; the names say which wave they belong to.
        lambda->setAccessibleName(tr("Wellenlänge der Welle %1 in Gitterpunkten").arg(nr));
        amplitude->setAccessibleName(tr("Amplitude der Welle %1").arg(nr));
        richtung->setAccessibleName(tr("Richtung der Welle %1").arg(nr));
        form->setAccessibleName(tr("Wellenform der Welle %1").arg(nr));
        return g;
    };
    GBWelle1 = welleGruppe(1, ELambda1, EAmplitude1, CBRichtung1, CBWForm1);
    GBWelle2 = welleGruppe(2, ELambda2, EAmplitude2, CBRichtung2, CBWForm2);
    oben->addWidget(GBWelle1);
    oben->addWidget(GBWelle2);

    // This group is shown instead of wave 2 whenever a reflection mode is chosen (GruppenZeigen).
    GBReflexion = new QGroupBox(tr("Einstellungen zur Reflexion:"), steuerung);
    GBReflexion->setObjectName("GBReflexion");
    {
        auto* l = new QVBoxLayout(GBReflexion);
        CBEinfundReflWelle = new QCheckBox(
            tr("Einfallende (gelb) und reflektierte (blau)\nWelle auch einzeln zeigen"),
            GBReflexion);
        CBEinfundReflWelle->setObjectName("CBEinfundReflWelle");
        l->addWidget(CBEinfundReflWelle);
        l->addStretch();
    }
    oben->addWidget(GBReflexion);

    // Mode and motion share one box; each pair of radio buttons sits on its own panel so the
    // two choices exclude only among themselves.
    auto* darstellung = new QGroupBox(steuerung);
    {
        auto* l = new QVBoxLayout(darstellung);
        l->setSpacing(2);
        auto* arten = new QWidget(darstellung);
        auto* la = new QVBoxLayout(arten);
        la->setContentsMargins(0, 0, 0, 0);
        la->setSpacing(2);
        RBUeberlagerung = new QRadioButton(tr("Überlagerung zweier Wellen"), arten);
        RBUeberlagerung->setObjectName("RBUeberlagerung");
        RBReflexionfest = new QRadioButton(tr("Reflexion an festem Ende"), arten);
        RBReflexionfest->setObjectName("RBReflexionfest");
        RBReflexionfrei = new QRadioButton(tr("Reflexion an freiem Ende"), arten);
        RBReflexionfrei->setObjectName("RBReflexionfrei");
        la->addWidget(RBUeberlagerung);
        la->addWidget(RBReflexionfest);
        la->addWidget(RBReflexionfrei);
        l->addWidget(arten);
        auto* trenner = new QFrame(darstellung);
        trenner->setFrameShape(QFrame::HLine);
        trenner->setFrameShadow(QFrame::Sunken);
        l->addWidget(trenner);
        auto* bewegung = new QWidget(darstellung);
        auto* lb = new QVBoxLayout(bewegung);
        lb->setContentsMargins(0, 0, 0, 0);
        lb->setSpacing(2);
        RBTransversal = new QRadioButton(tr("Transversalwellen"), bewegung);
        RBTransversal->setObjectName("RBTransversal");
        RBLongitudinal = new QRadioButton(tr("Longitudinalwellen"), bewegung);
        RBLongitudinal->setObjectName("RBLongitudinal");
        lb->addWidget(RBTransversal);
        lb->addWidget(RBLongitudinal);
        l->addWidget(bewegung);
        l->addStretch();
    }
    oben->addWidget(darstellung);
    oben->addStretch();

    auto* allgemein = new QGroupBox(steuerung);
    allgemein->setObjectName("GBAllgemein");
    {
        auto* l = new QHBoxLayout(allgemein);
        // Label, entry and unit of one value stay together; the values are set apart.
        auto wert = [l, allgemein](const QString& text, QLineEdit* eingabe,
                                   const QString& einheit) {
            auto* beschriftung = new QLabel(text, allgemein);
            beschriftung->setBuddy(eingabe);
            l->addWidget(beschriftung);
            l->addWidget(eingabe);
            if (!einheit.isEmpty()) l->addWidget(new QLabel(einheit, allgemein));
            l->addSpacing(16);
        };
        Edt = Eingabe("Edt", allgemein);
        EPhasengeschwindigkeit = Eingabe("EPhasengeschwindigkeit", allgemein);
        EPunkte = Eingabe("EPunkte", allgemein);
        wert(tr("Delta t:"), Edt, QStringLiteral("s"));
        wert(tr("Phasengeschwindigkeit:"), EPhasengeschwindigkeit, tr("Gitterpunkte/s"));
        wert(tr("Punkte:"), EPunkte, QString());
        l->addStretch();
    }
    zeilen->addWidget(allgemein);
    haupt->addWidget(new TRollbereich(Qt::Horizontal, steuerung));

    auto* knoepfe = new QHBoxLayout;
    haupt->addLayout(knoepfe);
    auto knopf = [this, knoepfe](const char* name, const QString& text, int breite) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        if (breite > 0) b->setFixedWidth(breite);
        knoepfe->addWidget(b);
        return b;
    };
    BUeberlagerungStart = knopf("BUeberlagerungStart", tr("Start"), 80);
    BUeberlagerungReset = knopf("BUeberlagerungReset", tr("Reset"), 80);
    knoepfe->addSpacing(20);
    BLefts = knopf("BLefts", "<<", 36);
    BLeft = knopf("BLeft", "<", 36);
    BRight = knopf("BRight", ">", 36);
    BRights = knopf("BRights", ">>", 36);
    // The arrows show only symbols, so an accessible name and a tooltip carry their meaning.
    const std::pair<QPushButton*, QString> pfeile[] = {{BLefts, tr("Zehn Zeitschritte zurück")},
                                                       {BLeft, tr("Einen Zeitschritt zurück")},
                                                       {BRight, tr("Einen Zeitschritt vor")},
                                                       {BRights, tr("Zehn Zeitschritte vor")}};
    for (const auto& [b, name] : pfeile) {
        b->setAccessibleName(name);
        b->setToolTip(name);
    }
    knoepfe->addSpacing(20);
    // Label58 holds the simulated time t, set by ZeitAnzeigen.
    Label58 = new QLabel(this);
    Label58->setObjectName("Label58");
    QFont fett = Label58->font();
    fett.setBold(true);
    Label58->setFont(fett);
    QPalette rot = Label58->palette();
    rot.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label58->setPalette(rot);
    Label58->setMinimumWidth(120);
    knoepfe->addWidget(Label58);
    knoepfe->addStretch();

    PBUeberlagerung = new TUeberlagerungsFlaeche(this);
    PBUeberlagerung->setAccessibleName(tr("Bild der eindimensionalen Wellen"));
    PBUeberlagerung->setAccessibleDescription(
        tr("Eine Reihe von Punkten: rot die Summe auf der mittleren Linie, darüber gelb die "
           "erste (einfallende) und darunter blau die zweite (reflektierte) Welle. Ein "
           "Mausklick setzt ein Fadenkreuz."));
    // Stretch factor 1 gives the drawing all the height the rows above leave free.
    haupt->addWidget(PBUeberlagerung, 1);

    // Enter in any entry reads every control, not only the one edited.
    for (QLineEdit* e :
         {ELambda1, ELambda2, EAmplitude1, EAmplitude2, Edt, EPhasengeschwindigkeit, EPunkte})
        connect(e, &QLineEdit::returnPressed, this, &TUeberlagerung::SteuerelementeLesen);
    for (QComboBox* b : {CBRichtung1, CBRichtung2, CBWForm1, CBWForm2})
        connect(b, &QComboBox::currentIndexChanged, this, [this] {
            if (!Rueckstellung) SteuerelementeLesen();
        });
    // toggled fires both for the button turned off and the one turned on; only the one turned on
    // acts, so a mode change calls ArtGewaehlt once.
    connect(RBUeberlagerung, &QRadioButton::toggled, this, [this](bool an) {
        if (an && !Rueckstellung) ArtGewaehlt(TUeberlagerungsRechnung::UEBERLAGERUNG);
    });
    connect(RBReflexionfest, &QRadioButton::toggled, this, [this](bool an) {
        if (an && !Rueckstellung) ArtGewaehlt(TUeberlagerungsRechnung::REFLEXION_FEST);
    });
    connect(RBReflexionfrei, &QRadioButton::toggled, this, [this](bool an) {
        if (an && !Rueckstellung) ArtGewaehlt(TUeberlagerungsRechnung::REFLEXION_FREI);
    });
    // Both motion buttons lead to BewegungGewaehlt, which takes the choice from RBTransversal.
    connect(RBTransversal, &QRadioButton::toggled, this, [this](bool an) {
        if (an && !Rueckstellung) BewegungGewaehlt();
    });
    connect(RBLongitudinal, &QRadioButton::toggled, this, [this](bool an) {
        if (an && !Rueckstellung) BewegungGewaehlt();
    });
    // Only the flag changes here; the picture shows it at its next drawing.
    connect(CBEinfundReflWelle, &QCheckBox::toggled, this, [this](bool an) {
        if (Rueckstellung) return;
        Rechnung.EinzelnZeigen = an;
        PBUeberlagerung->update();
    });
    connect(CBBeispiel, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Subtracting 1 turns the combo index into a demonstration number, so index 0 gives -1,
        // the user's own settings.
        if (!Rueckstellung) BeispielWaehlen(index - 1);
    });
    connect(BUeberlagerungStart, &QPushButton::clicked, this,
            &TUeberlagerung::BUeberlagerungStartClick);
    connect(BUeberlagerungReset, &QPushButton::clicked, this,
            &TUeberlagerung::BUeberlagerungResetClick);
    connect(BLeft, &QPushButton::clicked, this, &TUeberlagerung::BLeftClick);
    connect(BRight, &QPushButton::clicked, this, &TUeberlagerung::BRightClick);
    connect(BLefts, &QPushButton::clicked, this, &TUeberlagerung::BLeftsClick);
    connect(BRights, &QPushButton::clicked, this, &TUeberlagerung::BRightsClick);
}

void TUeberlagerung::SteuerelementeFuellen() {
    // Restoring the previous value instead of clearing it lets this run inside another guarded
    // stretch without ending that guard early.
    const bool vorher = Rueckstellung;
    Rueckstellung = true;
    const auto& r = Rechnung;
    ELambda1->setText(QString::number(r.lambda1));
    ELambda2->setText(QString::number(r.lambda2));
    EAmplitude1->setText(QString::number(r.amplitude1));
    EAmplitude2->setText(QString::number(r.amplitude2));
    // Richtung 1 selects index 0; any other value selects index 1.
    CBRichtung1->setCurrentIndex(r.Richtung1 == 1 ? 0 : 1);
    CBRichtung2->setCurrentIndex(r.Richtung2 == 1 ? 0 : 1);
    CBWForm1->setCurrentIndex(r.Form1);
    CBWForm2->setCurrentIndex(r.Form2);
    Edt->setText(ZahlText(r.dt, 3));
    EPhasengeschwindigkeit->setText(QString::number(r.c));
    EPunkte->setText(QString::number(r.punkte));
    // Each mode button is set explicitly, so exactly the one matching art ends up checked.
    RBUeberlagerung->setChecked(r.art == TUeberlagerungsRechnung::UEBERLAGERUNG);
    RBReflexionfest->setChecked(r.art == TUeberlagerungsRechnung::REFLEXION_FEST);
    RBReflexionfrei->setChecked(r.art == TUeberlagerungsRechnung::REFLEXION_FREI);
    RBTransversal->setChecked(r.Transversal);
    RBLongitudinal->setChecked(!r.Transversal);
    CBEinfundReflWelle->setChecked(r.EinzelnZeigen);
    Rueckstellung = vorher;
}

void TUeberlagerung::GruppenZeigen() {
    const bool ueberlagerung = Rechnung.art == TUeberlagerungsRechnung::UEBERLAGERUNG;
    GBWelle2->setVisible(ueberlagerung);
    GBReflexion->setVisible(!ueberlagerung);
}

void TUeberlagerung::SteuerelementeLesen() {
    auto& r = Rechnung;
    // Each text is bounded by its range with the present value as fallback: wavelengths 5..100,
    // amplitudes 1..100, dt 0.001..10, speed 1..100, points 5..MAXPUNKTE. A text that is refused
    // keeps the value in force.
    r.lambda1 = TZahleneingabe::Ganzzahl(ELambda1->text(), r.lambda1, 5, 100);
    r.lambda2 = TZahleneingabe::Ganzzahl(ELambda2->text(), r.lambda2, 5, 100);
    r.amplitude1 = TZahleneingabe::Ganzzahl(EAmplitude1->text(), r.amplitude1, 1, 100);
    r.amplitude2 = TZahleneingabe::Ganzzahl(EAmplitude2->text(), r.amplitude2, 1, 100);
    r.dt = TZahleneingabe::Reell(Edt->text(), r.dt, 0.001, 10.0);
    r.c = TZahleneingabe::Ganzzahl(EPhasengeschwindigkeit->text(), r.c, 1, 100);
    r.punkte =
        TZahleneingabe::Ganzzahl(EPunkte->text(), r.punkte, 5, TUeberlagerungsRechnung::MAXPUNKTE);
    r.Richtung1 = CBRichtung1->currentIndex() == 0 ? 1 : -1;
    r.Richtung2 = CBRichtung2->currentIndex() == 0 ? 1 : -1;
    r.Form1 = CBWForm1->currentIndex();
    r.Form2 = CBWForm2->currentIndex();
    r.Transversal = RBTransversal->isChecked();
    // The mode comes from the radio buttons; when neither reflection button is checked it is
    // superposition.
    if (RBReflexionfest->isChecked())
        r.art = TUeberlagerungsRechnung::REFLEXION_FEST;
    else if (RBReflexionfrei->isChecked())
        r.art = TUeberlagerungsRechnung::REFLEXION_FREI;
    else
        r.art = TUeberlagerungsRechnung::UEBERLAGERUNG;
    r.EinzelnZeigen = CBEinfundReflWelle->isChecked();
    // Show what was accepted: a refused entry returns to the value in force.
    SteuerelementeFuellen();
    // A demonstration that the accepted settings no longer match is deselected.
    BeispielPruefen();
    // The measures must follow the present picture size before Berechnen.
    r.MasseBerechnen(Bild.width(), Bild.height());
    r.Berechnen();
    ZeitAnzeigen();
    PBUeberlagerung->update();
}

void TUeberlagerung::BeispielWaehlen(int nr) {
    const auto beispiele = UeberlagerungsBeispiele();
    // -1 (own settings) or a number out of range only clears the demonstration and its sentence;
    // Rechnung is left as it is.
    if (nr < 0 || nr >= static_cast<int>(beispiele.size())) {
        Beispiel = -1;
        BeispielAnzeigen();
        return;
    }
    Beispiel = nr;
    // The demonstration overwrites Rechnung. The controls, the group shown (its mode may differ)
    // and the sentence then follow it before the new state is computed.
    beispiele[static_cast<std::size_t>(nr)].Anwenden(Rechnung);
    SteuerelementeFuellen();
    GruppenZeigen();
    BeispielAnzeigen();
    Rechnung.MasseBerechnen(Bild.width(), Bild.height());
    NeuBerechnenUndZeichnen();
    // A demonstration is there to be watched: it runs at once.
    if (!Timer1->isActive()) BUeberlagerungStartClick();
}

void TUeberlagerung::BeispielPruefen() {
    const auto beispiele = UeberlagerungsBeispiele();
    // With no demonstration chosen, or one that still matches Rechnung, nothing changes.
    if (Beispiel < 0 || beispiele[static_cast<std::size_t>(Beispiel)].Passt(Rechnung)) return;
    Beispiel = -1;
    BeispielAnzeigen();
}

void TUeberlagerung::BeispielAnzeigen() {
    const bool vorher = Rueckstellung;
    Rueckstellung = true;
    // Guarded so that setting the index does not call BeispielWaehlen again.
    CBBeispiel->setCurrentIndex(Beispiel + 1);
    Rueckstellung = vorher;
    LBeispielAussage->setVisible(Beispiel >= 0);
    LBeispielAussage->setText(
        Beispiel < 0 ? QString()
                     : UeberlagerungsBeispiele()[static_cast<std::size_t>(Beispiel)].AussageText());
}

void TUeberlagerung::ZeitAnzeigen() {
    // E.g. t = 1.25 is shown as "t: 1.250 s".
    Label58->setText("t: " + ZahlText(Rechnung.t, 3) + " s");
}

void TUeberlagerung::Zeichnen() {
    TUeberlagerungsBild::Zeichnen(Bild, Rechnung);
    PBUeberlagerung->update();
}

void TUeberlagerung::NeuBerechnenUndZeichnen() {
    Rechnung.Berechnen();
    ZeitAnzeigen();
    Zeichnen();
}

void TUeberlagerung::BUeberlagerungStartClick() {
    // Reading first makes pending entries count. The same button then toggles between starting and
    // stopping and shows the opposite action.
    SteuerelementeLesen();
    if (Timer1->isActive()) {
        Timer1->stop();
        BUeberlagerungStart->setText(tr("Start"));
    } else {
        Timer1->start();
        BUeberlagerungStart->setText(tr("Stop"));
    }
}

void TUeberlagerung::Timer1Timer() {
    // Displacements at t (the label shows that time), then the clock advances, then the
    // picture of the computed state is drawn.
    Rechnung.Berechnen();
    ZeitAnzeigen();
    Rechnung.t += Rechnung.dt;
    Zeichnen();
}

void TUeberlagerung::BUeberlagerungResetClick() {
    // Reset applies the entries and returns to t = 0 but leaves the timer as it is, so a running
    // animation goes on from the start.
    SteuerelementeLesen();
    Rechnung.t = 0;
    NeuBerechnenUndZeichnen();
}

void TUeberlagerung::BLeftClick() {
    // The step buttons do not read the entries; they work on the settings in force.
    Rechnung.SchrittZurueck();
    ZeitAnzeigen();
    Zeichnen();
}

void TUeberlagerung::BRightClick() {
    Rechnung.SchrittVor();
    ZeitAnzeigen();
    Zeichnen();
}

void TUeberlagerung::BLeftsClick() {
    Rechnung.ZehnZurueck();
    ZeitAnzeigen();
    Zeichnen();
}

void TUeberlagerung::BRightsClick() {
    Rechnung.ZehnVor();
    ZeitAnzeigen();
    Zeichnen();
}

void TUeberlagerung::ArtGewaehlt(int art) {
    // art is set before the controls are read. Because the new radio button is already checked,
    // reading keeps it, and the time restarts at 0 under the new mode.
    Rechnung.art = art;
    SteuerelementeLesen();
    Rechnung.t = 0;
    GruppenZeigen();
    NeuBerechnenUndZeichnen();
}

void TUeberlagerung::BewegungGewaehlt() {
    SteuerelementeLesen();
    Rechnung.t = 0;
    NeuBerechnenUndZeichnen();
}

void TUeberlagerung::FlaecheGeaendert() {
    const QSize groesse = PBUeberlagerung->size();
    // An empty size (e.g. a hidden area) and an unchanged size leave the picture as it is.
    if (groesse.isEmpty() || groesse == Bild.size()) return;
    Bild = QImage(groesse, QImage::Format_RGB32);
    // Reading the controls also recomputes the measures for the new size and the displacements.
    SteuerelementeLesen();
    // A resized picture has no valid content; draw it at once rather than show garbage.
    Zeichnen();
}

void TUeberlagerung::MausGesetzt(int x, int y) {
    Rechnung.MausX = x;
    Rechnung.MausY = y;
    // While the animation runs, the next tick draws the crosshair; only a still picture is redrawn
    // here.
    if (!Timer1->isActive()) Zeichnen();
}

void TUeberlagerung::AnimationAnhalten() {
    // Stopping through the Start handler also resets the button's text and applies pending
    // entries.
    if (Timer1->isActive()) BUeberlagerungStartClick();
}

bool TUeberlagerung::animationLaeuft() const {
    return Timer1->isActive();
}

void TUeberlagerung::setzeSimu3d(TSimu3dAnbindung* simu3d) {
    Simu3d = simu3d;
}

void TUeberlagerung::setzeBitteAnfrage(std::function<void()> anfrage) {
    BitteAnfrage = std::move(anfrage);
}

void TUeberlagerung::setzeZufallsSaat(std::uint32_t saat) {
    Zufall.seed(saat);
}

void TUeberlagerung::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    // Shows caused by the window system (e.g. restoring a minimised window) skip the rest; only
    // the program showing the tab halts the 3D simulation and redraws.
    if (ev->spontaneous()) return;
    if (Simu3d) Simu3d->Anhalten();
    // Three chances in fifty. A modal request must not open in the middle of showing the tab;
    // it is asked for from the event loop.
    std::uniform_int_distribution<int> wurf(0, 49);
    // The design window brings this tab to front while it closes; by the time the request
    // would appear the tab is gone, and a request after the program was closed helps nobody.
    if (wurf(Zufall) < 3 && BitteAnfrage)
        QTimer::singleShot(0, this, [this] {
            // The request is checked again when the event loop runs it, since the tab may have
            // been hidden in between.
            if (BitteAnfrage && isVisible()) BitteAnfrage();
        });
    // On showing, the displacements are recomputed and the picture is redrawn.
    NeuBerechnenUndZeichnen();
}

void TUeberlagerung::hideEvent(QHideEvent* ev) {
    QWidget::hideEvent(ev);
    // Hiding by the program stops the animation; hiding caused by the window system lets it run
    // on.
    if (!ev->spontaneous()) AnimationAnhalten();
}

TWellenAbschnitt& TUeberlagerung::abschnitt() {
    return *Abschnitt;
}

void TUeberlagerung::Speichern(TLoadSave& datei) const {
    Abschnitt->Speichern(datei);
}

void TUeberlagerung::Laden(TLoadSave& datei) {
    // Reading and taking over are two calls; the settings read reach the tab only in Uebernehmen.
    Abschnitt->Lesen(datei);
    Abschnitt->Uebernehmen();
}

TWellenDaten TUeberlagerung::Daten() const {
    const auto& r = Rechnung;
    TWellenDaten d;
    // The section holds dt and t as single-precision reals; the other values are copied unchanged.
    d.dt = static_cast<float>(r.dt);
    d.lambda1 = r.lambda1;
    d.lambda2 = r.lambda2;
    d.amplitude1 = r.amplitude1;
    d.amplitude2 = r.amplitude2;
    d.Richtung1 = r.Richtung1;
    d.Richtung2 = r.Richtung2;
    d.Form1 = r.Form1;
    d.Form2 = r.Form2;
    d.t = static_cast<float>(r.t);
    d.punkte = r.punkte;
    d.c = r.c;
    d.art = r.art;
    d.Transversal = r.Transversal;
    d.EinfallendeUndReflWelleZeigen = r.EinzelnZeigen;
    return d;
}

void TUeberlagerung::DatenSetzen(const TWellenDaten& d) {
    using R = TUeberlagerungsRechnung;
    auto& r = Rechnung;
    // Values from a file pass the same ranges as the controls; anything else (a zero
    // wavelength would divide by zero, more than 1000 points would run past the arrays) keeps
    // the present value.
    AnimationAnhalten();
    // The section carries single-precision reals; a value that is the present one rounded
    // leaves the present one untouched.
    if (R::DtGueltig(d.dt) && d.dt != static_cast<float>(r.dt)) r.dt = d.dt;
    // Each value is taken only if its check accepts it; otherwise the present one stays.
    if (R::LambdaGueltig(d.lambda1)) r.lambda1 = d.lambda1;
    if (R::LambdaGueltig(d.lambda2)) r.lambda2 = d.lambda2;
    if (R::AmplitudeGueltig(d.amplitude1)) r.amplitude1 = d.amplitude1;
    if (R::AmplitudeGueltig(d.amplitude2)) r.amplitude2 = d.amplitude2;
    if (R::RichtungGueltig(d.Richtung1)) r.Richtung1 = d.Richtung1;
    if (R::RichtungGueltig(d.Richtung2)) r.Richtung2 = d.Richtung2;
    if (R::FormGueltig(d.Form1)) r.Form1 = d.Form1;
    if (R::FormGueltig(d.Form2)) r.Form2 = d.Form2;
    // The time is taken only if it is finite, within ±MAXZEIT and not just the present time
    // rounded to float.
    if (std::isfinite(d.t) && std::fabs(d.t) <= R::MAXZEIT && d.t != static_cast<float>(r.t))
        r.t = d.t;
    if (R::PunkteGueltig(d.punkte)) r.punkte = d.punkte;
    if (R::CGueltig(d.c)) r.c = d.c;
    if (R::ArtGueltig(d.art)) r.art = d.art;
    // The two flags are taken as they are, with no check.
    r.Transversal = d.Transversal;
    r.EinzelnZeigen = d.EinfallendeUndReflWelleZeigen;
    // Once Rechnung is set, the controls, the group shown, the demonstration choice, the measures
    // and the picture follow it in that order.
    SteuerelementeFuellen();
    GruppenZeigen();
    BeispielPruefen();
    r.MasseBerechnen(Bild.width(), Bild.height());
    NeuBerechnenUndZeichnen();
}
