#include "ui/FSimu3d.h"

#include "engine/Simulation.h"
#include "scene/Farbskala.h"
#include "scene/KameraFormeln.h"
#include "ui/Bildexport.h"
#include "ui/FInfo.h"
#include "ui/FMesspunkte.h"
#include "ui/Zahleneingabe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSurfaceFormat>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

// --- viewer ------------------------------------------------------------------------------------

TSzenenViewer::TSzenenViewer(TFSimu3d& fenster, TSzene& szene, QWidget* parent)
    : QOpenGLWidget(parent), Fenster(fenster), Szene(szene) {
    QSurfaceFormat f;
    f.setVersion(3, 3);
    f.setProfile(QSurfaceFormat::CoreProfile);
    f.setDepthBufferSize(24);
    // No vertical sync: the frame rate shows what the machine manages.
    f.setSwapInterval(0);
    setFormat(f);
    setMouseTracking(false);
    // frameSwapped also follows every repaint of the other widgets of the window (the time
    // label changes each frame); only a swap after paintGL is a frame of the scene.
    connect(this, &QOpenGLWidget::frameSwapped, this, [this] {
        if (!Gezeichnet) return;
        Gezeichnet = false;
        BildZaehlen();
        emit BildGezeigt();
    });
}

TSzenenViewer::~TSzenenViewer() {
    // QOpenGLWidget's own destructor destroys the context after ours has run; its
    // aboutToBeDestroyed would then call Aufraeumen on what is no longer a TSzenenViewer.
    // So cut that connection first and free the GL objects here, with the context current.
    if (QOpenGLContext* k = context())
        disconnect(k, &QOpenGLContext::aboutToBeDestroyed, this, &TSzenenViewer::Aufraeumen);
    Aufraeumen();
}

void TSzenenViewer::Aufraeumen() {
    // Also after a failed initialisation: the renderer may hold shader programs already.
    if (!context()) return;
    makeCurrent();
    Renderer.Freigeben();
    doneCurrent();
}

void TSzenenViewer::initializeGL() {
    if (!Renderer.Initialisieren()) FehlerText = Renderer.Fehler();
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &TSzenenViewer::Aufraeumen,
            Qt::UniqueConnection);
}

void TSzenenViewer::paintGL() {
    Gezeichnet = true;
    const qreal dpr = devicePixelRatioF();
    const int b = static_cast<int>(std::lround(width() * dpr));
    const int h = static_cast<int>(std::lround(height() * dpr));
    if (Renderer.Bereit()) {
        Renderer.Zeichnen(Szene, b, h);
    } else {
        QOpenGLFunctions* f = context()->functions();
        f->glClearColor(0, 0, 0, 1);
        f->glClear(GL_COLOR_BUFFER_BIT);
    }
}

void TSzenenViewer::BildZaehlen() {
    if (!Uhr.isValid()) Uhr.start();
    ++Bilder;
    const qint64 ms = Uhr.elapsed();
    if (ms >= 500) {
        Fps = Bilder * 1000.0 / static_cast<double>(ms);
        Bilder = 0;
        Uhr.restart();
    }
}

void TSzenenViewer::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Fenster.ViewerMausGedrueckt(e->button(), p.x(), p.y());
}

void TSzenenViewer::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Fenster.ViewerMausBewegt(e->buttons(), p.x(), p.y());
}

void TSzenenViewer::wheelEvent(QWheelEvent* e) {
    // The wheel belongs to the whole window.
    e->ignore();
}

// --- display section ---------------------------------------------------------------------------

class TFSimu3d::TAnzeige : public TAnzeigeAbschnitt {
public:
    explicit TAnzeige(TFSimu3d& f) : Fenster(f) {}
    TAnzeigeDaten Aktuell() const override { return Fenster.AnzeigeAktuell(); }
    void Setzen(const TAnzeigeDaten& d) override { Fenster.AnzeigeSetzen(d); }

private:
    TFSimu3d& Fenster;
};

// --- window ------------------------------------------------------------------------------------

QString TFSimu3d::Tipptext() {
    return tr("Tipp: Fahren Sie mit gedrückter rechter bzw. linker Maustaste über das Bild; "
              "probieren Sie das Mausrad aus!");
}

namespace {
// Narrowest the control column gets; it grows when its captions need more.
constexpr int Spaltenbreite = 134;
constexpr int Rand = 6;
// Smallest part of the window the viewer keeps when the window is made small.
constexpr int ViewerMindestbreite = 320;
constexpr int Mindesthoehe = 400;

// The list of camera positions: choosing an entry with the keyboard restores it as a click
// does. Only key presses count, so that selecting from the program (after a deletion) or
// the list taking the focus never moves the camera.
class TKamPosListe : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void(int)> ZeileGewaehlt;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const int vorher = currentRow();
        QListWidget::keyPressEvent(e);
        if (currentRow() != vorher && currentRow() >= 0 && ZeileGewaehlt)
            ZeileGewaehlt(currentRow());
    }
};

QHBoxLayout* Zeile(std::initializer_list<QWidget*> widgets) {
    auto* z = new QHBoxLayout;
    z->setSpacing(4);
    for (QWidget* w : widgets)
        z->addWidget(w);
    return z;
}
} // namespace

TFSimu3d::TFSimu3d(TSimulation& simulation, QWidget* parent)
    : QWidget(parent), Simulation(&simulation) {
    setWindowTitle(Tipptext());
    resize(1000, 700);
    Anzeigeabschnitt = std::make_unique<TAnzeige>(*this);

    // The controls stand in one column left of the viewer; where the window is too low for
    // all of them (a projector at 800 × 600) the column scrolls.
    SteuerungsBereich = new QScrollArea(this);
    SteuerungsBereich->setFrameShape(QFrame::NoFrame);
    SteuerungsBereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SteuerungsBereich->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SteuerungsBereich->setWidgetResizable(true);
    Steuerung = new QWidget;
    QWidget* const s = Steuerung;

    BEntwurfsfenster = new QPushButton(tr("Zum Entwurfsfenster"), s);
    BBStart = new QPushButton(tr("Start"), s);
    BBStop = new QPushButton(tr("Stop"), s);
    // Hidden before the column is laid out, so no size the layouts keep counts it beside Start.
    BBStop->hide();
    BReset = new QPushButton(tr("Reset"), s);
    CBKamerafahrt = new QCheckBox(tr("Kamerafahrt"), s);
    CBBox = new QCheckBox(tr("Box"), s);
    CBBox->setChecked(true);
    CBZeitraffer = new QCheckBox(tr("Zeitraffer"), s);
    CBRegen = new QCheckBox(tr("Regen"), s);
    Label1 = new QLabel(s);
    Label2 = new QLabel(tr("Kamerapositionen:"), s);
    auto* liste = new TKamPosListe(s);
    liste->ZeileGewaehlt = [this](int zeile) { LBKamPosClick(zeile); };
    LBKamPos = liste;
    LBKamPos->setFixedHeight(110);
    BKamPosNeu = new QPushButton(tr("Neu..."), s);
    BKamposLoeschen = new QPushButton(tr("Löschen"), s);
    BStartansicht = new QPushButton(tr("Startansicht"), s);

    GBFarbe = new QGroupBox(tr("Farbe:"), s);
    RBBlau = new QRadioButton(tr("blau"), GBFarbe);
    RBAuslenkung = new QRadioButton(tr("Auslenkung"), GBFarbe);
    RBAmplitude = new QRadioButton(tr("Amplitude"), GBFarbe);
    RBBlau->setChecked(true);
    auto* lf = new QVBoxLayout(GBFarbe);
    lf->setContentsMargins(6, 2, 2, 2);
    lf->setSpacing(0);
    for (QRadioButton* rb : {RBBlau, RBAuslenkung, RBAmplitude})
        lf->addWidget(rb);

    GBZ = new QGroupBox(tr("z - Koordinate"), s);
    RBZNull = new QRadioButton(QStringLiteral("0"), GBZ);
    RBZAuslenkung = new QRadioButton(tr("Auslenkung"), GBZ);
    RBZAmplitude = new QRadioButton(tr("Amplitude"), GBZ);
    RBZAuslenkung->setChecked(true);
    auto* lz = new QVBoxLayout(GBZ);
    lz->setContentsMargins(6, 2, 2, 2);
    lz->setSpacing(0);
    for (QRadioButton* rb : {RBZNull, RBZAuslenkung, RBZAmplitude})
        lz->addWidget(rb);

    PBFarbskala = new QLabel(s);
    PBFarbskala->setFixedSize(120, 18);
    TBFarbskala = new QSlider(Qt::Horizontal, s);
    TBFarbskala->setRange(0, 100);
    TBFarbskala->setValue(100);
    BHilfe = new QPushButton(tr("Hilfe, Tipps ..."), s);
    BMesspunkte = new QPushButton(tr("Messpunkte ..."), s);
    BMesspunkte->setObjectName(QStringLiteral("BMesspunkte"));
    BMesspunkte->setToolTip(tr("Auslenkung der Beobachtungspunkte über der Zeit und "
                               "Profil der geraden Schnitte als Diagramm"));
    BBildSpeichern = new QPushButton(tr("Bild speichern ..."), s);
    BBildSpeichern->setObjectName(QStringLiteral("BBildSpeichern"));

    // Start and Stop share their place: one of them is hidden at any time.
    auto* spalte = new QVBoxLayout(s);
    spalte->setContentsMargins(0, Rand, 0, Rand);
    spalte->setSpacing(2);
    spalte->addWidget(BEntwurfsfenster);
    spalte->addSpacing(4);
    spalte->addLayout(Zeile({BBStart, BBStop, BReset}));
    spalte->addSpacing(4);
    for (QWidget* w : {static_cast<QWidget*>(CBKamerafahrt), static_cast<QWidget*>(CBBox),
                       static_cast<QWidget*>(CBZeitraffer), static_cast<QWidget*>(CBRegen)})
        spalte->addWidget(w);
    spalte->addSpacing(4);
    spalte->addWidget(Label1);
    spalte->addSpacing(4);
    spalte->addWidget(Label2);
    spalte->addWidget(LBKamPos);
    spalte->addLayout(Zeile({BKamPosNeu, BKamposLoeschen}));
    spalte->addWidget(BStartansicht);
    spalte->addSpacing(6);
    spalte->addWidget(GBFarbe);
    spalte->addWidget(GBZ);
    spalte->addSpacing(6);
    spalte->addWidget(PBFarbskala);
    spalte->addWidget(TBFarbskala);
    spalte->addSpacing(6);
    spalte->addWidget(BMesspunkte);
    spalte->addWidget(BBildSpeichern);
    spalte->addWidget(BHilfe);
    spalte->addStretch(1);
    SteuerungsBereich->setWidget(Steuerung);

    GLSceneViewer1 = new TSzenenViewer(*this, Szene, this);
    ZeitAnzeigen();
    Beschreiben();

    connect(BEntwurfsfenster, &QPushButton::clicked, this, &TFSimu3d::BEntwurfsfensterClick);
    connect(BBStart, &QPushButton::clicked, this, &TFSimu3d::BBStartClick);
    connect(BBStop, &QPushButton::clicked, this, &TFSimu3d::BBStopClick);
    connect(BReset, &QPushButton::clicked, this, &TFSimu3d::BResetClick);
    connect(BHilfe, &QPushButton::clicked, this, &TFSimu3d::BHilfeClick);
    connect(BMesspunkte, &QPushButton::clicked, this, &TFSimu3d::BMesspunkteClick);
    connect(BBildSpeichern, &QPushButton::clicked, this, &TFSimu3d::BBildSpeichernClick);
    connect(CBKamerafahrt, &QCheckBox::toggled, this, &TFSimu3d::CBKamerafahrtClick);
    connect(CBBox, &QCheckBox::toggled, this, &TFSimu3d::CBBoxClick);
    connect(BKamPosNeu, &QPushButton::clicked, this, &TFSimu3d::BKamPosNeuClick);
    connect(BKamposLoeschen, &QPushButton::clicked, this, &TFSimu3d::BKamposLoeschenClick);
    connect(BStartansicht, &QPushButton::clicked, this, &TFSimu3d::BStartansichtClick);
    connect(LBKamPos, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { LBKamPosClick(LBKamPos->row(item)); });
    // As with every radio group of the program, a change from the program runs the handler too.
    for (QRadioButton* rb : {RBBlau, RBAuslenkung, RBAmplitude})
        connect(rb, &QRadioButton::toggled, this, [this](bool an) {
            if (an) RBFarbeClick();
        });
    for (QRadioButton* rb : {RBZNull, RBZAuslenkung, RBZAmplitude})
        connect(rb, &QRadioButton::toggled, this, [this](bool an) {
            if (an) RBZClick();
        });
    connect(TBFarbskala, &QSlider::valueChanged, this, &TFSimu3d::TBFarbskalaChange);

    Kadenzer.setSingleShot(true);
    connect(&Kadenzer, &QTimer::timeout, this, &TFSimu3d::Takt);
    connect(GLSceneViewer1, &TSzenenViewer::BildGezeigt, this, &TFSimu3d::BildGezeigt);

    // Design-time sampling range −4..4 in both directions, step 0.1.
    Abbildung.Abtastung = TAbtastung();
    HoehenfeldInitialisieren();
    FarbskalaZeichnen();
    setMinimumSize(Rand + Spaltenbereichbreite(true) + 3 + ViewerMindestbreite + 6, Mindesthoehe);
    Anordnen();
}

void TFSimu3d::Beschreiben() {
    // Names for screen readers where a control has no caption of its own, and what the drawn
    // views show.
    LBKamPos->setAccessibleName(tr("Kamerapositionen"));
    TBFarbskala->setAccessibleName(tr("Stärke der Farben"));
    TBFarbskala->setAccessibleDescription(
        tr("Stellt ein, bei welcher Auslenkung oder Amplitude die Farben ihren vollen Wert "
           "erreichen (100 = Maximalamplitude)."));
    PBFarbskala->setAccessibleName(tr("Farbskala"));
    PBFarbskala->setAccessibleDescription(
        tr("Die Farben der Oberfläche von links nach rechts: bei der Auslenkung von Wellental "
           "(grün) über Ruhe (blau) zu Wellenberg (rot), bei der Amplitude von Ruhe (blau) zu "
           "großer Amplitude (rot)."));
    GLSceneViewer1->setAccessibleName(tr("3D-Ansicht der Wasseroberfläche"));
    GLSceneViewer1->setAccessibleDescription(
        tr("Die Wasseroberfläche der Wellenwanne als beleuchtetes Höhenfeld mit Blenden, "
           "Schnittprofilen und Beobachtungspunkten. Ziehen mit der linken Maustaste schwenkt "
           "die Kamera, mit der rechten wandert sie um die Wanne, das Mausrad fährt näher heran."));
}

TFSimu3d::~TFSimu3d() {
    Messpunkte.reset();
    Kadenzer.stop();
    KadenzerAn = false;
    // The viewer draws and frees its GL objects with the scene, which is a member of this
    // window and would be gone before QWidget's destructor deletes the children.
    delete GLSceneViewer1;
    GLSceneViewer1 = nullptr;
}

int TFSimu3d::Spaltenbereichbreite(bool mitRollbalken) const {
    // A pending layout request first refreshes the sizes the rows keep (Start/Stop).
    Steuerung->layout()->activate();
    const int spalte = std::max(Spaltenbreite, Steuerung->layout()->minimumSize().width());
    const int balken =
        mitRollbalken ? SteuerungsBereich->verticalScrollBar()->sizeHint().width() : 0;
    return spalte + balken;
}

void TFSimu3d::Anordnen() {
    // The scroll bar takes its room only when the column does not fit in height.
    const int hoehe = height();
    int breite = Spaltenbereichbreite(false);
    const bool rollen = Steuerung->layout()->minimumSize().height() > hoehe;
    if (rollen) breite = Spaltenbereichbreite(true);
    SteuerungsBereich->setGeometry(Rand, 0, breite, hoehe);
    // The viewer starts 3 pixels right of the control column and 3 below the top and fills
    // the rest less 6 pixels on the right and at the bottom.
    const int vx = Rand + breite + 3;
    GLSceneViewer1->setGeometry(vx, 3, std::max(width() - vx - 6, 1),
                                std::max(height() - 3 - 6, 1));
}

void TFSimu3d::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Anordnen();
}

// --- the interface of the design window --------------------------------------------------------

void TFSimu3d::Zeigen(TSimulation& simulation) {
    Simulation = &simulation;
    if (Messpunkte) Messpunkte->setzeSimulation(simulation);
    HoehenfeldInitialisieren();
    show();
    raise();
    activateWindow();
}

void TFSimu3d::Verbergen() {
    // "Neu" and the end of the program: stopped, not merely halted, so nothing goes on
    // computing behind a window nobody sees.
    BBStopClick();
    if (Messpunkte) Messpunkte->hide();
    hide();
}

void TFSimu3d::closeEvent(QCloseEvent* e) {
    // A closed window stops its simulation: hidden frame events would keep the processor
    // busy for nothing. "Zum Entwurfsfenster" leaves the window open and the simulation
    // running.
    BBStopClick();
    if (Messpunkte) Messpunkte->hide();
    QWidget::closeEvent(e);
}

bool TFSimu3d::Laeuft() const {
    return KadenzerAn && !Gestoppt;
}

void TFSimu3d::Anhalten() {
    Gestoppt = true;
    // Everything runs on the one user-interface thread, so a frame event in progress can only
    // be one that called back into this window; it takes no step once Gestoppt is set.
    StartSichtbar(true);
    // The cadencer stays on: the picture keeps being drawn, without steps.
}

void TFSimu3d::Fortsetzen() {
    BBStartClick();
}

void TFSimu3d::SamplingBereichSetzen() {
    Abbildung.Abtastung = TAbtastung::FuerGitter(Simulation->xmax, Simulation->ymax);
}

void TFSimu3d::HoehenfeldInitialisieren() {
    const TSimulation& s = *Simulation;
    Abbildung.Abtastung.SkalenAusGitter(s.xmax, s.ymax);
    Szene.Hoehenfeld.Einrichten(Abbildung.Abtastung, s.Daempfungsrand, s.ymax, GITTERMAX);
    BloeckeAufbauen(s, Abbildung, Szene.Bloecke);
    Kamerazeit = 0.0f;
    // The graphs start afresh with the points of the scenario as it is now.
    Messreihen.Einrichten(s);
    FlaecheAuffrischen();
    OverlaysAuffrischen();
    GLSceneViewer1->update();
}

void TFSimu3d::BlendenAufbauen() {
    BloeckeAufbauen(*Simulation, Abbildung, Szene.Bloecke);
    GLSceneViewer1->update();
}

void TFSimu3d::NeuesSzenario() {
    Anhalten();
    KamerapositionenLeeren();
    SamplingBereichSetzen();
    HoehenfeldInitialisieren();
    // The buttons are set in this order on purpose; the colour mode ends as "Auslenkung".
    RBBlau->setChecked(true);
    RBAuslenkung->setChecked(true);
    RBZAuslenkung->setChecked(true);
    Anzeige.SkalaAuslenkung = 1.0f;
    Anzeige.SkalaAmplitude = 1.0f;
    {
        const QSignalBlocker sperre(TBFarbskala);
        TBFarbskala->setValue(100);
    }
    CBBox->setChecked(true);
    // A new scenario is seen from the start camera, not from wherever the last one was left.
    BStartansichtClick();
    FlaecheAuffrischen();
    FarbskalaZeichnen();
    GLSceneViewer1->update();
}

void TFSimu3d::TitelSetzen(const QString& dateiname) {
    setWindowTitle(dateiname);
    Dateiname = dateiname;
}

// --- picture and graphs --------------------------------------------------------------------------

QImage TFSimu3d::bild() const {
    return GLSceneViewer1->grabFramebuffer();
}

void TFSimu3d::BBildSpeichernClick() {
    const QString vorschlag = BildVorschlag(Dateiname, QStringLiteral(" 3D"));
    const QString pfad = Bildwahl ? Bildwahl(vorschlag) : BildDateiWaehlen(this, vorschlag);
    if (pfad.isEmpty()) return; // the dialog was cancelled
    const std::optional<TBildFehler> fehler = BildSchreiben(bild(), pfad);
    if (!fehler) return;
    const QString text = BildFehlerText(pfad, *fehler);
    if (Meldung) {
        Meldung(BildFehlerTitel(), text);
        return;
    }
    auto* box = new QMessageBox(this);
    BildFehlerBoxEinrichten(*box, text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

TFMesspunkte* TFSimu3d::messpunkte() {
    if (!Messpunkte) Messpunkte = std::make_unique<TFMesspunkte>(Messreihen, *Simulation, this);
    return Messpunkte.get();
}

void TFSimu3d::BMesspunkteClick() {
    TFMesspunkte* m = messpunkte();
    // The first time beside the 3D window or at a screen edge, never over the middle of the
    // view; afterwards where the user put it.
    if (!MesspunktePlatziert) {
        const QScreen* bildschirm = screen();
        const QRect b = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
        const QRect ansicht(GLSceneViewer1->mapToGlobal(QPoint(0, 0)), GLSceneViewer1->size());
        m->Platzieren(b, frameGeometry(), ansicht);
        MesspunktePlatziert = true;
    }
    m->show();
    m->raise();
}

TSzenarioAbschnitt* TFSimu3d::AnzeigeAbschnitt() {
    return Anzeigeabschnitt.get();
}

// --- start, stop, reset ------------------------------------------------------------------------

void TFSimu3d::StartSichtbar(bool start) {
    BBStart->setVisible(start);
    BBStop->setVisible(!start);
}

void TFSimu3d::KadenzerSetzen(bool an) {
    KadenzerAn = an;
    if (!an) {
        Kadenzer.stop();
        BildAusstehend = false;
    } else if (!Kadenzer.isActive()) {
        Kadenzer.start(0);
    }
}

void TFSimu3d::BBStartClick() {
    Gestoppt = false;
    KadenzerSetzen(true);
    StartSichtbar(false);
}

void TFSimu3d::BBStopClick() {
    Gestoppt = true;
    KadenzerSetzen(false);
    StartSichtbar(true);
}

void TFSimu3d::BResetClick() {
    const bool lief = Laeuft();
    Anhalten();
    Simulation->Zuruecksetzen();
    Simulation->Zeichnen();
    HoehenfeldInitialisieren();
    ZeitAnzeigen();
    if (lief) BBStartClick();
}

void TFSimu3d::BEntwurfsfensterClick() {
    // The simulation keeps running.
    if (!Entwurfsfenster) return;
    Entwurfsfenster->show();
    Entwurfsfenster->raise();
    Entwurfsfenster->activateWindow();
}

void TFSimu3d::BHilfeClick() {
    if (HilfeAnzeige) {
        HilfeAnzeige();
        return;
    }
    if (!Info) return;
    Info->show();
    Info->BHilfeClick();
    Info->raise();
    Info->activateWindow();
}

// --- frame event -------------------------------------------------------------------------------

void TFSimu3d::Takt() {
    if (!KadenzerAn) return;
    Bildereignis();
    if (GLSceneViewer1->isVisible()) {
        // The next frame event follows the swap of this frame; the watchdog keeps the
        // simulation going when no frame gets shown (window covered or minimised).
        BildAusstehend = true;
        Kadenzer.start(1000);
    } else {
        BildAusstehend = false;
        Kadenzer.start(Gestoppt ? 50 : 0);
    }
}

void TFSimu3d::BildGezeigt() {
    if (KadenzerAn && BildAusstehend) {
        BildAusstehend = false;
        Kadenzer.start(0);
    }
}

namespace {
// trunc(Zeit/dt) in single precision; 0 when dt is 0 or the quotient leaves the int range.
long long Schrittnummer(float zeit, float dt) {
    const float q = zeit / dt;
    if (!std::isfinite(q) || std::fabs(q) > 1e15f) return 0;
    return static_cast<long long>(std::trunc(q));
}
} // namespace

void TFSimu3d::Bildereignis() {
    TSimulation& s = *Simulation;
    const long long n = Schrittnummer(s.Zeit, s.dt);
    const bool fahrt = CBKamerafahrt->isChecked();
    if (fahrt) Kamerafahrt();
    if (!Gestoppt && !s.Schritt(CBRegen->isChecked())) {
        // Nothing was computed and nothing would be in the next frame either: halted, and
        // said once, not in every frame.
        Anhalten();
        Melden(tr("Bemerkung:"),
               s.exakt && !s.ExaktMoeglich()
                   ? tr("Für die exakte Berechnung sind es auf diesem Gitter zu viele "
                        "Erreger. Die Simulation wurde angehalten.")
                   : tr("Das Gitter passt nicht in die Simulation. Die Simulation "
                        "wurde angehalten."));
    } else if (!Gestoppt) {
        Messreihen.Aufnehmen(s);
        if (!CBZeitraffer->isChecked() || n % 20 == 0) {
            if (!(fahrt && n % 2 != 0)) {
                FlaecheAuffrischen();
                OverlaysAuffrischen();
            }
        }
    }
    ZeitAnzeigen();
    if (n % 30 == 0)
        setWindowTitle(Tipptext() + QLatin1Char(' ') +
                       TZahleneingabe::ReellText(GLSceneViewer1->BilderProSekunde()) +
                       QStringLiteral(" FPS"));
    GLSceneViewer1->update();
}

void TFSimu3d::ZeitAnzeigen() {
    // Two decimals with the decimal comma, as every number of the program is shown.
    Label1->setText(TZahleneingabe::ReellText(double(Simulation->Zeit)) + QStringLiteral(" s"));
}

void TFSimu3d::FlaecheAuffrischen() {
    Szene.Hoehenfeld.Auffrischen(GitterSichtVon(*Simulation), Anzeige);
}

void TFSimu3d::OverlaysAuffrischen() {
    OverlaysAufbauen(*Simulation, Abbildung, Szene.Overlays);
}

void TFSimu3d::Kamerafahrt() {
    const TSimulation& s = *Simulation;
    const float z = s.dt != 0.0f ? s.Zeit / s.dt : 0.0f;
    const float sp = std::isfinite(z) ? z * 0.3f : 0.0f;
    const float ds = sp - Kamerazeit;
    Kamerazeit = sp;
    TKamera& k = Szene.Kamera;
    k.Position = KamerafahrtPosition(k.Position, sp, ds);
    k.Richtung = KamerafahrtRichtung(sp);
    k.Oben = QVector3D(0, 0, 1);
}

void TFSimu3d::CBKamerafahrtClick() {
    if (CBKamerafahrt->isChecked()) {
        Szene.Kamera.ZielGesetzt = false;
        BBStartClick();
    } else {
        Szene.Kamera.ZielGesetzt = true;
    }
    GLSceneViewer1->update();
}

void TFSimu3d::CBBoxClick() {
    Szene.BoxSichtbar = CBBox->isChecked();
    GLSceneViewer1->update();
}

// --- colour and height modes -------------------------------------------------------------------

void TFSimu3d::RBFarbeClick() {
    Anzeige.Farbmodus = RBAuslenkung->isChecked()  ? TFarbmodus::Auslenkung
                        : RBAmplitude->isChecked() ? TFarbmodus::Amplitude
                                                   : TFarbmodus::Blau;
    SchieberAusSkala();
    // The surface is recoloured at once, also while the simulation stands still.
    FlaecheAuffrischen();
    FarbskalaZeichnen();
    GLSceneViewer1->update();
}

void TFSimu3d::RBZClick() {
    Anzeige.Hoehenmodus = RBZNull->isChecked()        ? THoehenmodus::Null
                          : RBZAmplitude->isChecked() ? THoehenmodus::Amplitude
                                                      : THoehenmodus::Auslenkung;
    FlaecheAuffrischen();
    GLSceneViewer1->update();
}

float* TFSimu3d::SchieberSkala() {
    switch (Anzeige.Farbmodus) {
    case TFarbmodus::Auslenkung:
        return &Anzeige.SkalaAuslenkung;
    case TFarbmodus::Amplitude:
        return &Anzeige.SkalaAmplitude;
    case TFarbmodus::Blau:
        break;
    }
    return nullptr;
}

void TFSimu3d::SchieberAusSkala() {
    if (const float* skala = SchieberSkala())
        TBFarbskala->setValue(static_cast<int>(std::nearbyint(*skala * 100.0f)));
}

void TFSimu3d::TBFarbskalaChange(int position) {
    if (float* skala = SchieberSkala()) *skala = SkalaAusSchieber(position);
    FarbskalaZeichnen();
    FlaecheAuffrischen();
    GLSceneViewer1->update();
}

QImage TFSimu3d::farbskala() const {
    const float skala = Anzeige.Farbmodus == TFarbmodus::Amplitude ? Anzeige.SkalaAmplitude
                                                                   : Anzeige.SkalaAuslenkung;
    return Farbskalenbild(Anzeige.Farbmodus, 120, 18, skala);
}

void TFSimu3d::FarbskalaZeichnen() {
    PBFarbskala->setPixmap(QPixmap::fromImage(farbskala()));
}

// --- mouse -------------------------------------------------------------------------------------

void TFSimu3d::ViewerMausGedrueckt(Qt::MouseButton taste, int x, int y) {
    if (taste == Qt::LeftButton) {
        LinksX = x;
        LinksY = y;
    } else if (taste == Qt::RightButton) {
        const TKameraPlatzierung k = RechtsDruecken(Szene.Kamera.Position, RechtsY, y);
        Szene.Kamera.Position = k.Position;
        Szene.Kamera.Oben = k.Oben;
        RechtsX = x;
        RechtsY = y;
        GLSceneViewer1->update();
    }
}

void TFSimu3d::ViewerMausBewegt(Qt::MouseButtons tasten, int x, int y) {
    if (tasten & Qt::LeftButton) {
        Szene.Kamera.UmZielBewegen(float(LinksY - y), float(LinksX - x));
        LinksX = x;
        LinksY = y;
    }
    if (tasten & Qt::RightButton) {
        const TKameraPlatzierung k = RechtsZiehen(Szene.Kamera.Position, RechtsX, RechtsY, x, y);
        Szene.Kamera.Position = k.Position;
        Szene.Kamera.Oben = k.Oben;
        RechtsX = x;
        RechtsY = y;
    }
    GLSceneViewer1->update();
}

void TFSimu3d::MausradGedreht(int delta, bool linkeTaste) {
    Szene.Kamera.Position = Mausrad(Szene.Kamera.Position, delta, linkeTaste);
    GLSceneViewer1->update();
}

void TFSimu3d::wheelEvent(QWheelEvent* e) {
    MausradGedreht(e->angleDelta().y(), e->buttons() & Qt::LeftButton);
    e->accept();
}

// --- camera positions --------------------------------------------------------------------------

void TFSimu3d::Melden(const QString& titel, const QString& text) {
    if (Meldung) {
        Meldung(titel, text);
        return;
    }
    // open(), not exec(): no nested event loop inside a frame event.
    auto* box = new QMessageBox(QMessageBox::Information, titel, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TFSimu3d::KamerapositionHinzufuegen(const QString& name, const TKameraPosition& k) {
    Kamerapositionen.push_back(k);
    LBKamPos->addItem(name);
}

void TFSimu3d::BKamPosNeuClick() {
    // No more than a scenario file may hold, so every saved scenario can be opened again.
    if (Kamerapositionen.size() >= std::size_t(TAnzeigeAbschnitt::MAXKAMERAPOSITIONEN)) {
        Melden(tr("Bemerkung:"),
               tr("Höchstens %1 Kamerapositionen.").arg(TAnzeigeAbschnitt::MAXKAMERAPOSITIONEN));
        return;
    }
    const TKamera& c = Szene.Kamera;
    KamerapositionHinzufuegen(
        tr("Kamerapos%1").arg(LBKamPos->count() + 1),
        TKameraPosition{c.Position, c.Blickrichtung(), c.Oben, Szene.Licht.Position});
}

void TFSimu3d::LBKamPosClick(int zeile) {
    if (zeile < 0 || zeile >= int(Kamerapositionen.size())) return;
    const TKameraPosition& k = Kamerapositionen[std::size_t(zeile)];
    Szene.Kamera.Position = k.c;
    Szene.Kamera.Richtung = k.cd;
    Szene.Kamera.Oben = k.cu;
    Szene.Licht.Position = k.l;
    GLSceneViewer1->update();
}

void TFSimu3d::BStartansichtClick() {
    // The camera and light of a new window; during a camera ride the ride keeps the camera
    // free of its target.
    Szene.Kamera = TKamera();
    Szene.Kamera.ZielGesetzt = !CBKamerafahrt->isChecked();
    Szene.Licht.Position = TParallelLicht().Position;
    GLSceneViewer1->update();
}

void TFSimu3d::BKamposLoeschenClick() {
    const int zeile = LBKamPos->currentRow();
    if (zeile < 0 || zeile >= int(Kamerapositionen.size())) return;
    Kamerapositionen.erase(Kamerapositionen.begin() + zeile);
    delete LBKamPos->takeItem(zeile);
    if (LBKamPos->count() > 0) LBKamPos->setCurrentRow(zeile > 0 ? zeile - 1 : 0);
    KamerapositionenBenennen();
}

void TFSimu3d::KamerapositionenBenennen() {
    for (int k = 0; k < LBKamPos->count(); ++k)
        LBKamPos->item(k)->setText(tr("Kamerapos%1").arg(k + 1));
}

void TFSimu3d::KamerapositionenLeeren() {
    Kamerapositionen.clear();
    LBKamPos->clear();
}

QStringList TFSimu3d::kamerapositionsnamen() const {
    QStringList namen;
    for (int k = 0; k < LBKamPos->count(); ++k)
        namen << LBKamPos->item(k)->text();
    return namen;
}

int TFSimu3d::gewaehlteKameraposition() const {
    return LBKamPos->currentRow();
}

// --- "Anzeigeeigenschaften:" -------------------------------------------------------------------

TAnzeigeDaten TFSimu3d::AnzeigeAktuell() const {
    TAnzeigeDaten d;
    for (std::size_t k = 0; k < Kamerapositionen.size(); ++k) {
        const TKameraPosition& p = Kamerapositionen[k];
        TKameraDaten c;
        c.name = LBKamPos->item(int(k))->text().toStdString();
        c.cx = p.c.x(), c.cy = p.c.y(), c.cz = p.c.z();
        c.cdx = p.cd.x(), c.cdy = p.cd.y(), c.cdz = p.cd.z();
        c.cux = p.cu.x(), c.cuy = p.cu.y(), c.cuz = p.cu.z();
        c.lx = p.l.x(), c.ly = p.l.y(), c.lz = p.l.z();
        d.Kamerapositionen.push_back(c);
    }
    d.RBBlau = RBBlau->isChecked();
    d.RBAuslenkung = RBAuslenkung->isChecked();
    d.RBAmplitude = RBAmplitude->isChecked();
    d.RBZNull = RBZNull->isChecked();
    d.RBZAuslenkung = RBZAuslenkung->isChecked();
    d.RBZAmplitude = RBZAmplitude->isChecked();
    d.SkalenfaktorAuslenkung = Anzeige.SkalaAuslenkung;
    d.SkalenfaktorAmplitude = Anzeige.SkalaAmplitude;
    d.Box_ein = CBBox->isChecked();
    return d;
}

void TFSimu3d::AnzeigeSetzen(const TAnzeigeDaten& d) {
    Anhalten();
    KamerapositionenLeeren();
    SamplingBereichSetzen();
    HoehenfeldInitialisieren();
    for (const TKameraDaten& c : d.Kamerapositionen) {
        KamerapositionHinzufuegen(
            QString::fromStdString(c.name),
            TKameraPosition{QVector3D(c.cx, c.cy, c.cz), QVector3D(c.cdx, c.cdy, c.cdz),
                            QVector3D(c.cux, c.cuy, c.cuz), QVector3D(c.lx, c.ly, c.lz)});
    }
    // A scenario that brings camera positions is seen from the first of them (the examples
    // store the view that shows their phenomenon).
    if (!Kamerapositionen.empty()) {
        LBKamPos->setCurrentRow(0);
        LBKamPosClick(0);
    }
    // A button set to true takes over its group; false leaves the group as it is (a group
    // always keeps one button).
    const std::pair<QRadioButton*, bool> knoepfe[] = {
        {RBBlau, d.RBBlau},   {RBAuslenkung, d.RBAuslenkung},   {RBAmplitude, d.RBAmplitude},
        {RBZNull, d.RBZNull}, {RBZAuslenkung, d.RBZAuslenkung}, {RBZAmplitude, d.RBZAmplitude}};
    for (const auto& [rb, an] : knoepfe)
        if (an) rb->setChecked(true);
    Anzeige.SkalaAuslenkung = SkalaBegrenzen(d.SkalenfaktorAuslenkung);
    Anzeige.SkalaAmplitude = SkalaBegrenzen(d.SkalenfaktorAmplitude);
    {
        // The bar shows the scale read; the scale itself keeps every digit of the file.
        const QSignalBlocker sperre(TBFarbskala);
        SchieberAusSkala();
    }
    CBBox->setChecked(d.Box_ein);
    Szene.BoxSichtbar = d.Box_ein;
    FlaecheAuffrischen();
    FarbskalaZeichnen();
    GLSceneViewer1->update();
}
