#include "ui/FMain.h"

#include "engine/Simulation.h"
#include "engine/WannenObjekt.h"
#include "files/SzenarioDatei.h"
#include "ui/Eigenschaftsseiten.h"
#include "ui/Entwurfsansicht.h"
#include "ui/Fliesslayout.h"
#include "ui/Knopfbreite.h"
#include "ui/PainterZeichenflaeche.h"
#include "ui/Objektort.h"
#include "ui/Rollbereich.h"
#include "ui/Simu3dAnbindung.h"
#include "ui/Ueberlagerung.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <chrono>
#include <utility>

namespace {

QString Zahl(int n) {
    return QString::number(n);
}

// Small drawn glyphs of the placement buttons, in the colours the objects have in the view.
QIcon Knopfbild(int art, int horvert) {
    QImage bild(22, 22, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    switch (art) {
    case ArtPunktErreger:
    case ArtBeobachtungspunkt:
        p.setPen(QPen(art == ArtPunktErreger ? QColor(255, 0, 0) : QColor(0, 170, 0), 2));
        p.drawEllipse(QPointF(11, 11), 8, 8);
        p.drawLine(6, 6, 16, 16);
        p.drawLine(6, 16, 16, 6);
        break;
    case ArtBlendeGitter:
        p.setPen(QPen(QColor(128, 128, 128), 2));
        p.setBrush(Qt::white);
        if (horvert == 0) {
            p.drawRect(1, 9, 6, 4);
            p.drawRect(9, 9, 4, 4);
            p.drawRect(15, 9, 6, 4);
        } else {
            p.drawRect(9, 1, 4, 6);
            p.drawRect(9, 9, 4, 4);
            p.drawRect(9, 15, 4, 6);
        }
        break;
    case ArtParallelErreger:
        p.setPen(QPen(QColor(255, 0, 0), 2));
        p.setBrush(Qt::white);
        p.drawRect(2, 8, 18, 6);
        break;
    case ArtGeraderSchnitt:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(128, 0, 128));
        for (int x = 2; x < 20; x += 5)
            p.drawRect(x, 9, 4, 4);
        break;
    case ArtVerstaerkungszone:
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawRect(3, 4, 16, 14);
        break;
    default:
        break;
    }
    return QIcon(QPixmap::fromImage(bild));
}

} // namespace

// The design window's own section of scenario files: "ExakteBerechnung" is the state of
// CBexakt; applying a read file ticks the box (with its usual reaction) and forgets the
// selection before the simulation replaces its objects.
class TFMain::THauptAbschnitt : public THauptformularAbschnitt {
public:
    explicit THauptAbschnitt(TFMain& fenster) : Fenster(fenster) {}
    THauptformularDaten Aktuell() const override { return {Fenster.CBexakt->isChecked()}; }
    void Setzen(const THauptformularDaten& d) override {
        Fenster.SzenarioVerlassen(d.ExakteBerechnung);
    }

private:
    TFMain& Fenster;
};

// --- construction -------------------------------------------------------------------------

TFMain::TFMain(QWidget* parent)
    : QWidget(parent), Zufall(static_cast<std::uint32_t>(
                           std::chrono::steady_clock::now().time_since_epoch().count())) {
    setObjectName(QStringLiteral("FMain"));
    setWindowTitle(tr("Ondrivalsen 1.2 Hauptfenster"));

    Platzhalter = std::make_unique<TSimu3dPlatzhalter>();
    Simu3d = Platzhalter.get();
    Zeichenflaeche = std::make_unique<TPainterZeichenflaeche>(600, 600);

    // FormCreate: a lattice of 80 x 80 points (the simulation's own border of 20 until a file
    // or "Neu" sets another), smooth water, nothing selected, the simulation page.
    Simulation = std::make_unique<TSimulation>(Zeichenflaeche.get());
    Simulation->xmax = 80;
    Simulation->ymax = 80;
    Simulation->Zuruecksetzen();
    Simulation->aktuell = 0;
    Simulation->naechst = 1;

    StapelAufbauen();
    OberflaecheAufbauen();
    Hauptabschnitt = std::make_unique<THauptAbschnitt>(*this);
    Szenario = std::make_unique<TSzenarioDatei>(*Simulation);
    Szenario->setzeHauptformular(Hauptabschnitt.get());
    Szenario->setzeAnzeige(Simu3d->AnzeigeAbschnitt());
    Szenario->setzeWellen(&Ueberlagerung->abschnitt());
    SeiteZeigen();
    // Roomy where the screen allows, never larger than the screen.
    QSize groesse(1180, 800);
    if (const QScreen* bildschirm = screen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size() - QSize(40, 60));
    resize(groesse);
    Neuzeichnen();
    StandMerken();

    // KeyPreview: every key pressed anywhere in the window passes here first.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

TFMain::~TFMain() {
    // Commands keep objects taken out of the tank and refer to this window.
    delete Stapel;
    Stapel = nullptr;
    // The view shows the canvas owned here; it goes first.
    delete PaintBox1;
    PaintBox1 = nullptr;
    Neuobjekt = nullptr;
    Auswahl = nullptr;
    Unplatziert.reset();
}

QWidget* TFMain::entwurfsansicht() const {
    return PaintBox1;
}

void TFMain::setzeSimu3d(TSimu3dAnbindung* simu3d) {
    Simu3d = simu3d ? simu3d : Platzhalter.get();
    if (Ueberlagerung) Ueberlagerung->setzeSimu3d(Simu3d);
    if (Szenario) {
        Szenario->setzeAnzeige(Simu3d->AnzeigeAbschnitt());
        StandMerken();
    }
}

void TFMain::setzeInfo(QWidget* info) {
    Info = info;
}

void TFMain::setzeTratzen(QWidget* tratzen) {
    Tratzen = tratzen;
    if (!tratzen) {
        BitteAnzeige = nullptr;
        return;
    }
    BitteAnzeige = [this] {
        if (auto* dialog = qobject_cast<QDialog*>(Tratzen)) {
            dialog->exec();
        } else {
            Tratzen->setWindowModality(Qt::ApplicationModal);
            Tratzen->show();
            Tratzen->raise();
        }
    };
}

void TFMain::setzeBitteAnzeige(std::function<void()> anzeige) {
    BitteAnzeige = std::move(anzeige);
}

void TFMain::setzeMeldung(TMeldung meldung) {
    Meldung = std::move(meldung);
}
void TFMain::setzeDateiwahl(TDateiwahl dateiwahl) {
    Dateiwahl = std::move(dateiwahl);
}
void TFMain::setzeBeispielwahl(std::function<QString()> wahl) {
    Beispielwahl = std::move(wahl);
}
void TFMain::setzeBildwahl(std::function<QString(const QString&)> wahl) {
    Bildwahl = std::move(wahl);
}
const QImage& TFMain::entwurfsbild() const {
    return Zeichenflaeche->bild();
}
void TFMain::setzeZufallsSaat(std::uint32_t saat) {
    Zufall.seed(saat);
    if (Ueberlagerung) Ueberlagerung->setzeZufallsSaat(saat + 1);
}

void TFMain::OberflaecheAufbauen() {
    auto* haupt = new QVBoxLayout(this);
    // PCMain fills the client area less 2 pixels.
    haupt->setContentsMargins(2, 2, 2, 2);
    PCMain = new QTabWidget(this);
    PCMain->setObjectName(QStringLiteral("PCMain"));
    haupt->addWidget(PCMain);

    TS2D = new QWidget;
    TS2D->setObjectName(QStringLiteral("TS2D"));
    PCMain->addTab(TS2D, tr("Zweidimensionale Wellen (Ondrivalsen)"));

    Ueberlagerung = new TUeberlagerung;
    Ueberlagerung->setObjectName(QStringLiteral("TSUeberlagerung"));
    Ueberlagerung->setzeSimu3d(Simu3d);
    Ueberlagerung->setzeBitteAnfrage([this] { BitteEinmalZeigen(); });
    PCMain->addTab(Ueberlagerung, tr("Eindimensionale Wellen (Überlagerung, Reflexion)"));

    // --- design tab: tool row on top, placement buttons and property pages on the left,
    // the view on the right (10 pixels right of the pages and below the tool row).
    auto* tab = new QGridLayout(TS2D);
    tab->setContentsMargins(3, 3, 3, 3);
    tab->setHorizontalSpacing(10);
    tab->setVerticalSpacing(10);

    // The tool row wraps onto a second line where the window is too narrow for it; the
    // mouse position stays at its right end.
    auto* leiste = new QWidget;
    leiste->setObjectName(QStringLiteral("Werkzeugleiste"));
    auto* fluss = new TFliesslayout(leiste);
    auto werkzeug = [this](const char* name, QStyle::StandardPixmap bild, const QString& hinweis) {
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(style()->standardIcon(bild));
        b->setIconSize(QSize(22, 22));
        b->setToolTip(hinweis);
        b->setAutoRaise(true);
        return b;
    };
    SBOpen = werkzeug("SBOpen", QStyle::SP_DialogOpenButton, tr("Szenario Öffnen ..."));
    SBSave = werkzeug("SBSave", QStyle::SP_DialogSaveButton, tr("Szenario Speichern ..."));
    SBNeu = werkzeug("SBNeu", QStyle::SP_FileIcon, tr("Neues Szenario ..."));
    SBOpen->setAccessibleName(tr("Szenario öffnen"));
    SBSave->setAccessibleName(tr("Szenario speichern"));
    SBNeu->setAccessibleName(tr("Neues Szenario"));
    fluss->addWidget(SBOpen);
    fluss->addWidget(SBSave);
    fluss->addWidget(SBNeu);
    // Undo and redo: the buttons name the command they would take back or do again.
    SBRueckgaengig = werkzeug("SBRueckgaengig", QStyle::SP_ArrowBack, QString());
    SBWiederholen = werkzeug("SBWiederholen", QStyle::SP_ArrowForward, QString());
    connect(SBRueckgaengig, &QToolButton::clicked, ARueckgaengig, &QAction::trigger);
    connect(SBWiederholen, &QToolButton::clicked, AWiederholen, &QAction::trigger);
    StapelBeschriften();
    fluss->Abstand(6);
    fluss->addWidget(SBRueckgaengig);
    fluss->addWidget(SBWiederholen);
    fluss->Abstand(12);
    BInformation = new QPushButton(tr("Information, Hilfe"));
    BInformation->setObjectName(QStringLiteral("BInformation"));
    BSimulation = new QPushButton(tr("Simulation (3D)"));
    BSimulation->setObjectName(QStringLiteral("BSimulation"));
    BLoeschen = new QPushButton(tr("Markiertes Objekt löschen"));
    BLoeschen->setObjectName(QStringLiteral("BLoeschen"));
    CBexakt = new QCheckBox(tr("Exakte Berechnung"));
    CBexakt->setObjectName(QStringLiteral("CBexakt"));
    BBeispiele = new QPushButton(tr("Beispiele ..."));
    BBeispiele->setObjectName(QStringLiteral("BBeispiele"));
    BBildSpeichern = new QPushButton(tr("Bild speichern ..."));
    BBildSpeichern->setObjectName(QStringLiteral("BBildSpeichern"));
    for (QPushButton* b : {BBeispiele, BBildSpeichern, BInformation, BSimulation, BLoeschen}) {
        b->setAutoDefault(false);
        KnopfbreiteSichern(b);
        fluss->addWidget(b);
    }
    fluss->Abstand(12);
    fluss->addWidget(CBexakt);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(leiste, 1);
    Labelx = new QLabel(QStringLiteral("x: "));
    Labelx->setObjectName(QStringLiteral("Labelx"));
    Labely = new QLabel(QStringLiteral("y: "));
    Labely->setObjectName(QStringLiteral("Labely"));
    // Room for "x: 400" without the row shifting as the mouse moves.
    for (QLabel* l : {Labelx, Labely}) {
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("x: 0000")));
        zeile->addWidget(l);
    }
    tab->addLayout(zeile, 0, 0, 1, 2);

    auto* links = new QVBoxLayout;
    GroupBox3 = new QGroupBox(tr("Elemente in die Wanne setzen:"));
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setFocusPolicy(Qt::StrongFocus);
    auto* knoepfe = new QGridLayout(GroupBox3);
    knoepfe->setSpacing(4);
    struct TKnopf {
        const char* name;
        const char* text;
        int art, horvert;
        void (TFMain::*klick)();
    };
    const TKnopf knopfliste[7] = {
        {"SBPunktfErregersetzen", QT_TR_NOOP("Punktf. Erreger"), ArtPunktErreger, 0,
         &TFMain::SBPunktfErregersetzenClick},
        {"SBVertGittersetzen", QT_TR_NOOP("Vert. Gitter"), ArtBlendeGitter, 1,
         &TFMain::SBVertGittersetzenClick},
        {"SBHorGittersetzen", QT_TR_NOOP("Horiz. Gitter"), ArtBlendeGitter, 0, &TFMain::SBHorGittersetzenClick},
        {"SBParallelErrsetzen", QT_TR_NOOP("Parallelerreger"), ArtParallelErreger, 0,
         &TFMain::SBParallelErrsetzenClick},
        {"SBGeradenSchnittsetzen", QT_TR_NOOP("Geraden Schnitt"), ArtGeraderSchnitt, 0,
         &TFMain::SBGeradenSchnittsetzenClick},
        {"SBVerstaerkungszonesetzen", QT_TR_NOOP("Verstärkungszone"), ArtVerstaerkungszone, 0,
         &TFMain::SBVerstaerkungszonesetzenClick},
        {"SBBeobPunktsetzen", QT_TR_NOOP("Beob.-punkt"), ArtBeobachtungspunkt, 0,
         &TFMain::SBBeobPunktsetzenClick},
    };
    for (int i = 0; i < 7; ++i) {
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(knopfliste[i].name));
        b->setText(tr(knopfliste[i].text));
        b->setIcon(Knopfbild(knopfliste[i].art, knopfliste[i].horvert));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setCheckable(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setToolTip(tr("Anklicken, dann in der Wanne die Maustaste drücken, ziehen und "
                         "loslassen (Esc bricht ab)"));
        KnopfbreiteSichern(b);
        connect(b, &QToolButton::clicked, this, knopfliste[i].klick);
        knoepfe->addWidget(b, i / 2, i % 2);
        Platzierknoepfe[i] = b;
    }
    links->addWidget(GroupBox3);

    PCEigenschaften = new TEigenschaftsseiten;
    connect(PCEigenschaften, &TEigenschaftsseiten::UebernehmenGewuenscht, this,
            &TFMain::SeiteUebernehmen);
    links->addWidget(PCEigenschaften);
    links->addStretch(1);
    links->setContentsMargins(0, 0, 0, 0);
    auto* linksInhalt = new QWidget;
    linksInhalt->setObjectName(QStringLiteral("Eigenschaftsspalte"));
    linksInhalt->setLayout(links);
    linksInhalt->setMinimumWidth(300);
    // A short screen scrolls the column rather than squeezing the pages.
    tab->addWidget(new TRollbereich(Qt::Vertical, linksInhalt), 1, 0);

    PaintBox1 = new TEntwurfsansicht(this, *Zeichenflaeche);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setAccessibleName(tr("Entwurfsansicht der Wanne"));
    tab->addWidget(PaintBox1, 1, 1);
    tab->setColumnStretch(1, 1);
    tab->setRowStretch(1, 1);

    connect(SBOpen, &QToolButton::clicked, this, &TFMain::SBOpenClick);
    connect(SBSave, &QToolButton::clicked, this, &TFMain::SBSaveClick);
    connect(SBNeu, &QToolButton::clicked, this, &TFMain::SBNeuClick);
    connect(BInformation, &QPushButton::clicked, this, &TFMain::BInformationClick);
    connect(BSimulation, &QPushButton::clicked, this, &TFMain::BSimulationClick);
    connect(BLoeschen, &QPushButton::clicked, this, &TFMain::BLoeschenClick);
    connect(BBeispiele, &QPushButton::clicked, this, &TFMain::BBeispieleClick);
    connect(BBildSpeichern, &QPushButton::clicked, this, &TFMain::BBildSpeichernClick);
    // toggled, not clicked: setting the box from a file or from "Neu" runs the reaction too.
    connect(CBexakt, &QCheckBox::toggled, this, &TFMain::CBexaktClick);
}

// --- messages, donation request ------------------------------------------------------------

bool TFMain::Frage(const QString& titel, const QString& text, bool mitAbbrechen) {
    if (Meldung) return Meldung(titel, text, mitAbbrechen);
    QMessageBox box(mitAbbrechen ? QMessageBox::Warning : QMessageBox::Information, titel, text,
                    mitAbbrechen ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok, this);
    return box.exec() == QMessageBox::Ok;
}

void TFMain::BitteVielleichtZeigen(int bereich, int grenze) {
    std::uniform_int_distribution<int> verteilung(0, bereich > 0 ? bereich - 1 : 0);
    if (verteilung(Zufall) < grenze) BitteEinmalZeigen();
}

void TFMain::BitteEinmalZeigen() {
    if (BitteGezeigt) return;
    BitteGezeigt = true;
    if (BitteAnzeige) BitteAnzeige();
}

// --- selection, pages -----------------------------------------------------------------------

void TFMain::PlatzierknoepfeLoesen() {
    for (QToolButton* b : Platzierknoepfe)
        b->setChecked(false);
}

void TFMain::UnplatziertesVerwerfen() {
    if (Unplatziert) {
        if (Neuobjekt == Unplatziert.get()) Neuobjekt = nullptr;
        Unplatziert.reset();
    }
}

void TFMain::PlatzierenAbbrechen() {
    UnplatziertesVerwerfen();
    Modus = 0;
    PlatzierknoepfeLoesen();
}

void TFMain::AuswahlLoeschen() {
    if (Auswahl) Auswahl->markiert = false;
    Auswahl = nullptr;
}

void TFMain::Auswaehlen(TWannenObjekt* objekt) {
    if (Auswahl && Auswahl != objekt) Auswahl->markiert = false;
    Auswahl = objekt;
    if (Auswahl) Auswahl->markiert = true;
    SeiteZeigen();
}

void TFMain::Neuzeichnen() {
    Simulation->Zeichnen();
    if (PaintBox1) {
        PaintBox1->update();
        PaintBox1->Beschreiben(*Simulation, Auswahl);
    }
}

void TFMain::SeiteZeigen() {
    Seite = Auswahl ? Auswahl->Art : TEigenschaftsseiten::SIMULATIONSSEITE;
    if (Seite >= TEigenschaftsseiten::ANZAHL) Seite = TEigenschaftsseiten::SIMULATIONSSEITE;
    BLoeschen->setEnabled(Auswahl != nullptr);
    PCEigenschaften->Zeigen(Seite, Auswahl, *Simulation);
}

void TFMain::SeiteUebernehmen() {
    if (Modus != 0) {
        Neuzeichnen();
        return;
    }
    // Without a selection the simulation page is the one in force, whatever was shown last.
    const int seite = Auswahl ? Seite : TEigenschaftsseiten::SIMULATIONSSEITE;
    TWannenObjekt* objekt = Auswahl;
    const std::string objektVorher = objekt ? Objekttext(*objekt) : std::string();
    const TGitterwerte gitterVorher = TGitterwerte::Aus(*Simulation);
    const QString abgelehnt = PCEigenschaften->Anwenden(seite, Auswahl, *Simulation, *Simu3d);
    Neuzeichnen();
    // Filled again either way: a refused entry shows the value still in force.
    SeiteZeigen();
    // A page applied without a change (or refused) leaves nothing to undo.
    if (objekt) {
        std::string nachher = Objekttext(*objekt);
        if (nachher != objektVorher)
            Ausfuehren(new TObjektSchritt(
                *this, tr("%1 bearbeiten").arg(Objektname(objekt->Art, true)),
                OrtVon(*Simulation, objekt), objektVorher, std::move(nachher)));
    } else if (const TGitterwerte nachher = TGitterwerte::Aus(*Simulation);
               !(nachher == gitterVorher)) {
        Ausfuehren(new TGitterSchritt(*this, gitterVorher, nachher));
    }
    if (!abgelehnt.isEmpty()) Frage(tr("Bemerkung:"), abgelehnt, false);
}

// --- placement buttons ------------------------------------------------------------------------

bool TFMain::PlatzierenErlaubt(TArt art) {
    if (Simulation->HinzufuegenErlaubt(art)) return true;
    // HinzufuegenErlaubt says no for one of two reasons; the note names the one that holds.
    const QString grund =
        Simulation->Anzahl(art) >= TSimulation::MAXOBJEKTE
            ? tr("Höchstens %1 Objekte dieser Art.").arg(TSimulation::MAXOBJEKTE)
            : tr("Für die exakte Berechnung sind es sonst zu viele Erreger.");
    Frage(tr("Bemerkung:"), grund, false);
    // As with a refused barrier, nothing stays pending for the next click into the view.
    PlatzierenAbbrechen();
    return false;
}

void TFMain::NeuesObjektVorbereiten(std::unique_ptr<TWannenObjekt> objekt, int modus, int knopf) {
    if (!PlatzierenErlaubt(static_cast<TArt>(objekt->Art))) return;
    UnplatziertesVerwerfen();
    Unplatziert = std::move(objekt);
    Neuobjekt = Unplatziert.get();
    Modus = modus;
    PlatzierknoepfeLoesen();
    Platzierknoepfe[knopf]->setChecked(true);
}

void TFMain::SBPunktfErregersetzenClick() {
    auto o = std::make_unique<TPunktErreger>(Simulation.get());
    o->lambda = 10;
    o->amplitude = 0.3f;
    o->vx = o->vy = 0;
    NeuesObjektVorbereiten(std::move(o), 1, 0);
}

bool TFMain::BlendeErlaubt() {
    if (!Simulation->exakt) return true;
    Frage(tr("Bemerkung:"),
          tr("Bei exakter Berechnung können Blenden/Gitter nicht simuliert werden!"), false);
    // A pending object of another kind would otherwise be placed by the next click with no
    // button down; it is dropped with the refused one.
    PlatzierenAbbrechen();
    return false;
}

void TFMain::GitterVorbereiten(int horvert, int knopf) {
    if (!BlendeErlaubt()) return;
    auto o = std::make_unique<TBlendeGitter>(Simulation.get());
    o->anzahlspalte = 1;
    o->spaltbreite = 2;
    o->spaltabstand = 6;
    o->laenge = 1;
    o->dicke = 1;
    o->Horvert = static_cast<std::uint8_t>(horvert);
    o->ganzebreitelaenge = false;
    o->SpalteBilden();
    NeuesObjektVorbereiten(std::move(o), 2, knopf);
}

void TFMain::SBVertGittersetzenClick() {
    GitterVorbereiten(1, 1);
}
void TFMain::SBHorGittersetzenClick() {
    GitterVorbereiten(0, 2);
}

void TFMain::SBParallelErrsetzenClick() {
    auto o = std::make_unique<TParallelErreger>(Simulation.get());
    o->lambda = 5;
    o->amplitude = 0.1f;
    o->laenge = 1;
    o->Horvert = 0;
    o->ganzebreitelaenge = false;
    NeuesObjektVorbereiten(std::move(o), 3, 3);
}

void TFMain::SBGeradenSchnittsetzenClick() {
    auto o = std::make_unique<TGeraderSchnitt>(Simulation.get());
    o->Hoehe = 0.4f;
    o->laenge = 1;
    o->Horvert = 0;
    o->ganzebreitelaenge = false;
    NeuesObjektVorbereiten(std::move(o), 4, 4);
}

void TFMain::SBVerstaerkungszonesetzenClick() {
    auto o = std::make_unique<TVerstaerkungszone>(Simulation.get());
    o->faktor = 2.0f;
    NeuesObjektVorbereiten(std::move(o), 5, 5);
}

void TFMain::SBBeobPunktsetzenClick() {
    NeuesObjektVorbereiten(std::make_unique<TBeobachtungspunkt>(Simulation.get()), 6, 6);
}

// --- mouse over the design view -------------------------------------------------------------

TWannenObjekt* TFMain::Treffer(int x, int y, int& griff) const {
    const TSimulation& s = *Simulation;
    griff = 0;
    const auto pruefe = [&](const auto& liste) -> TWannenObjekt* {
        for (const auto& o : liste) {
            const int k = o->TreffTest(x, y);
            if (k != 0) {
                griff = k;
                return o.get();
            }
        }
        return nullptr;
    };
    if (auto* o = pruefe(s.Verstaerkungszonen)) return o;
    if (auto* o = pruefe(s.Erreger)) return o;
    if (auto* o = pruefe(s.Beobachtungspunkte)) return o;
    // Barriers are not drawn in exact mode, so their handle areas are stale; an invisible
    // barrier must not be grabbed.
    if (!s.exakt)
        if (auto* o = pruefe(s.Blenden)) return o;
    if (auto* o = pruefe(s.Schnitte)) return o;
    return nullptr;
}

void TFMain::AnsichtMausBewegt(int x, int y, bool) {
    Labelx->setText(QStringLiteral("x: ") + Zahl(Simulation->GitterX(x)));
    Labely->setText(QStringLiteral("y: ") + Zahl(Simulation->GitterY(y)));
    Qt::CursorShape form = Qt::ArrowCursor;
    switch (Modus) {
    case 0: {
        int griff = 0;
        Treffer(x, y, griff);
        switch (griff) {
        case 1:
            form = Qt::PointingHandCursor;
            break;
        case 2:
        case 3:
            form = Qt::SizeFDiagCursor;
            break;
        case 4:
        case 5:
            form = Qt::SizeBDiagCursor;
            break;
        case 6:
        case 7:
            form = Qt::SizeVerCursor;
            break;
        case 8:
        case 9:
            form = Qt::SizeHorCursor;
            break;
        default:
            form = Qt::ArrowCursor;
            break;
        }
        break;
    }
    case 2:
    case 5:
        form = Qt::SizeBDiagCursor;
        break;
    case 3:
    case 4:
        form = Qt::SizeHorCursor;
        break;
    case 7:
        if (Neuobjekt) {
            Neuobjekt->Ziehen(x, y);
            PaintBox1->update();
        }
        form = Qt::PointingHandCursor;
        break;
    case 1:
    case 6:
        form = Qt::PointingHandCursor;
        break;
    default:
        break;
    }
    PaintBox1->setCursor(form);
}

void TFMain::AnsichtMausGedrueckt(int x, int y) {
    TSimulation& s = *Simulation;
    // Arrow keys and Delete act on the view's objects after a click into it, not on the
    // property field that had the focus before.
    PaintBox1->setFocus(Qt::MouseFocusReason);
    const int gx = s.GitterX(x), gy = s.GitterY(y);
    if (gx < 0 || gx > s.xmax || gy < 0 || gy > s.ymax) {
        UnplatziertesVerwerfen();
        Modus = 0;
    }
    if (Modus == 0) {
        int griff = 0;
        TWannenObjekt* o = Treffer(x, y, griff);
        if (o) {
            Modus = 7;
            AuswahlLoeschen();
            // What the drag changes becomes one command at the release.
            ZiehOrt = OrtVon(s, o);
            ZiehVorher = Objekttext(*o);
            ZiehGriff = griff;
            ZiehtNeues = false;
            o->ZiehenBeginnen(x, y, griff);
            Neuobjekt = o;
            Auswahl = o;
            o->markiert = true;
        } else {
            AuswahlLoeschen();
        }
        SeiteZeigen();
    } else if (Modus >= 1 && Modus <= 6 && Unplatziert) {
        // Asked again: exact mode may have been switched on since the button was pressed.
        if (!PlatzierenErlaubt(static_cast<TArt>(Unplatziert->Art))) {
            PaintBox1->setCursor(Qt::ArrowCursor);
            Neuzeichnen();
            return;
        }
        TWannenObjekt* o = Unplatziert.get();
        int griff = 1;
        switch (Modus) {
        case 1:
        case 6:
            o->x1 = o->x2 = gx;
            o->y1 = o->y2 = gy;
            s.Hinzufuegen(std::move(Unplatziert));
            o->Aktualisieren();
            griff = 1;
            break;
        case 2:
            // The barrier is put down beside and below the pointer with its smallest size,
            // and the drag then moves its right and top edges (kind 5).
            o->x2 = gx - 1;
            o->y1 = gy + 2;
            if (gx < o->minBreite + 1) {
                o->x1 = 0;
                o->x2 = o->minBreite;
            } else {
                o->x1 = gx - o->minBreite - 1;
            }
            if (gy > s.ymax - o->minHoehe - 2) {
                o->y2 = s.ymax;
                o->y1 = s.ymax - o->minHoehe;
            } else {
                o->y2 = gy + o->minHoehe + 2;
            }
            o->Aktualisieren();
            s.Hinzufuegen(std::move(Unplatziert));
            griff = 5;
            break;
        default: // 3, 4, 5
            o->x1 = o->x2 = gx;
            o->y1 = o->y2 = gy;
            s.Hinzufuegen(std::move(Unplatziert));
            griff = Modus == 5 ? 5 : 9;
            break;
        }
        AuswahlLoeschen();
        Auswahl = o;
        o->markiert = true;
        o->ZiehenBeginnen(x, y, griff);
        Neuobjekt = o;
        Modus = 7;
        ZiehtNeues = true;
        SeiteZeigen();
    }
    Neuzeichnen();
}

void TFMain::AnsichtMausLosgelassen(int, int) {
    PlatzierknoepfeLoesen();
    if (Modus == 7) {
        Modus = 0;
        TWannenObjekt* o = Neuobjekt;
        Neuobjekt = nullptr;
        if (o) {
            Auswaehlen(o);
            o->Aktualisieren();
            SeiteZeigen();
        }
        Neuzeichnen();
        Simu3d->BlendenAufbauen();
        if (o) ZiehenBuchen(o);
        return;
    }
    Simu3d->BlendenAufbauen();
}


void TFMain::AnsichtGroesseGeaendert() {
    Zeichenflaeche->GroesseSetzen(PaintBox1->width(), PaintBox1->height());
    Neuzeichnen();
}

// --- buttons ---------------------------------------------------------------------------------

void TFMain::BLoeschenClick() {
    // Not while the mouse still holds it: the drag's command would lose its object.
    if (!Auswahl || Modus == 7) return;
    Simu3d->Anhalten();
    TWannenObjekt* o = Auswahl;
    Auswahl = nullptr;
    if (Neuobjekt == o) Neuobjekt = nullptr;
    const TObjektort ort = OrtVon(*Simulation, o);
    // Kept by the command, so undo puts the very object back in its place.
    std::unique_ptr<TWannenObjekt> weg = Herausnehmen(*Simulation, ort);
    weg->markiert = false;
    SeiteZeigen();
    Simulation->VerstaerkungEintragen();
    Neuzeichnen();
    Simu3d->HoehenfeldInitialisieren();
    Simu3d->BlendenAufbauen();
    const QString name = tr("%1 löschen").arg(Objektname(weg->Art, true));
    Ausfuehren(new TObjektDasein(*this, name, ort, std::move(weg)));
}

void TFMain::CBexaktClick() {
    const bool exakt = CBexakt->isChecked();
    // A file that asks for exact mode has been checked against its own exciters and lattice,
    // which are not in place yet; only the user's click is checked against the present ones.
    if (exakt && !ExaktVomProgramm && !Simulation->ExaktMoeglich()) {
        {
            const QSignalBlocker sperre(CBexakt);
            CBexakt->setChecked(false);
        }
        Frage(tr("Bemerkung:"),
              tr("Für die exakte Berechnung sind es auf diesem Gitter zu viele Erreger. Es "
                 "wird weiter in kleinen Schritten gerechnet."),
              false);
        return;
    }
    if (exakt) {
        // Only the user's click is about the barriers in the tank now; a file or "Neu" sets
        // the box just before its own objects replace them (Laden says what concerns those).
        if (!ExaktVomProgramm) ExaktBemerkung();
        // Barriers are neither drawn nor simulated now: a selected one would be moved and
        // deleted unseen by the keys, a pending one would be placed invisibly.
        if (Auswahl && Auswahl->Art == ArtBlendeGitter) {
            AuswahlLoeschen();
            SeiteZeigen();
        }
        if (Unplatziert && Unplatziert->Art == ArtBlendeGitter) PlatzierenAbbrechen();
    }
    const bool lief = Simu3d->Laeuft();
    Simu3d->Anhalten();
    Simulation->exakt = exakt;
    Simu3d->HoehenfeldInitialisieren();
    Simulation->Zuruecksetzen();
    Simulation->VerstaerkungEintragen();
    Neuzeichnen();
    if (lief) Simu3d->Fortsetzen();
    // The user's click is an edit; the box set by a file, "Neu" or the stack is not.
    if (!ExaktVomProgramm) Ausfuehren(new TExaktSchritt(*this, exakt));
}

void TFMain::ExaktBemerkung() {
    Frage(tr("Bemerkung:"), tr("Exakte Berechnung ist nur ohne Blenden und Gitter möglich!"),
          false);
}

void TFMain::ExaktSetzen(bool exakt) {
    const bool vorher = std::exchange(ExaktVomProgramm, true);
    CBexakt->setChecked(exakt); // runs CBexaktClick when the state changes
    ExaktVomProgramm = vorher;
}

void TFMain::BInformationClick() {
    if (!Info) return;
    Info->show();
    Info->raise();
    Info->activateWindow();
}

void TFMain::BSimulationClick() {
    Simu3d->Zeigen(*Simulation);
}

// --- window events -----------------------------------------------------------------------------

void TFMain::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    if (ErsterStart) {
        ErsterStart = false;
        emit ErstmalsGezeigt();
    }
}

void TFMain::closeEvent(QCloseEvent* ev) {
    // Undone back to the state of the file, there is nothing to lose and nothing is asked.
    if (Geaendert() &&
        !Frage(tr("Warnung:"),
               tr("Das bestehende Szenario wurde geändert und nicht gespeichert. Es wird "
                  "verworfen. OK?"),
               true)) {
        ev->ignore();
        return;
    }
    if (Info) Info->close();
    // Bringing the superposition tab to front halts the 3D simulation.
    PCMain->setCurrentWidget(Ueberlagerung);
    Simu3d->Anhalten();
    Simu3d->Verbergen();
    ev->accept();
}

#include "moc_FMain.cpp"
