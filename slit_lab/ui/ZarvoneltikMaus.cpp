// The laboratory window and the mouse: presses, drags and clicks on the lab picture (panels,
// switches, moving the bench, the screen probe), on the status bar (a panel by position), on the
// perspective control (the four standard views and turning the bench while held, with its
// rotation timer) and on the photo legend (dragging it). (The window itself: Zarvoneltik.cpp.)

#include "ui/Zarvoneltik.h"

#include "drawing/Skalierung.h"
#include "model/Ansichten.h"
#include "model/Sprache.h"
#include "ui/Klangausgabe.h"
#include "ui/Lehrgang.h"
#include "ui/Perspektivsteuerung.h"
#include "ui/Statusfelder.h"
#include "ui/Tastenkuerzel.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Turns mouse events on the lab window's widgets into laboratory actions. Maus_verteilen filters
// each event by its target widget and sends it to the press, move, release and click handlers
// here. On the picture, a press reads the pixel under the pointer and asks the lab which part lies
// there, arming a bench drag or the screen probe; moves and the release then finish what the press
// armed. On the perspective control a held press runs Timer_dreh, whose tick jumps to a standard
// view or turns the bench. The flags Bank_ziehen, Schirm_tasten and Legende_ziehen and the press
// point Druck_x, Druck_y carry state between events.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// --------------------------------------------------------------------------- mouse on the picture

void TZarvoneltik::Image1MouseDown(Qt::MouseButton knopf, int x, int y) {
    // Stored for every button, so the click and the drags measure from this point; only the left
    // button goes on to pick a part.
    Druck_x = x;
    Druck_y = y;
    if (knopf != Qt::LeftButton) return;
    const QImage& b = laborbild_->Bild();
    // A press outside the picture's pixels arms neither drag nor probe.
    if (!b.valid(x, y)) return;
    const QRgb c = b.pixel(x, y);
    // The part is found from the pixel colour together with the position.
    const int code = lab_->Labor.Bauteil_unter_Maus({qRed(c), qGreen(c), qBlue(c)}, x, y);
    if (code == Tlabor::Bauteil_Bank) {
        Bank_ziehen = true;
    } else if (code == Tlabor::Bauteil_Schirm) {
        // The read-out appears at once; tag 0 records that no move has followed the press yet.
        Schirm_tasten = true;
        lab_->Labor.Position_anzeigen(x, y);
        Panel_Position_tag = 0;
    }
}

void TZarvoneltik::Image1MouseMove(int x, int y) {
    // The course's eyes follow the pointer in window coordinates, hence the picture's offset is
    // added.
    lehrgang_->Augen_folgen(x + Image1->x(), y + Image1->y());
    Panel_Hint->hide();
    Tlabor& L = lab_->Labor;
    const QImage& b = laborbild_->Bild();
    const bool drin = b.valid(x, y);
    // Off the picture the code stays Bauteil_nichts, which gives an empty tooltip below.
    int code = Tlabor::Bauteil_nichts;
    if (drin) {
        const QRgb c = b.pixel(x, y);
        code = L.Bauteil_unter_Maus({qRed(c), qGreen(c), qBlue(c)}, x, y);
    }
    if (L.Bauteilhinweise) {
        // No language file numbers these names: German, or English from the catalogue.
        static const char* const namen[8] = {QT_TR_NOOP("optische Bank"),
                                              QT_TR_NOOP("Quelle"),
                                              QT_TR_NOOP("Blende mit Zarvoneltik"),
                                              QT_TR_NOOP("Lampe zur Spaltbeleuchtung"),
                                              QT_TR_NOOP("Beobachtungsschirm"),
                                              nullptr,
                                              QT_TR_NOOP("Schalter für Quelle"),
                                              QT_TR_NOOP("Schalter für Lampe")};
        // Only the low seven bits choose the name; code 5 and anything from 8 up have no entry and
        // clear the tooltip.
        const int k = code & 0x7f;
        Image1->setToolTip(k >= 0 && k < 8 && namen[k] ? tr(namen[k]) : QString());
    }
    if (Bank_ziehen) {
        // The scene follows the pointer for one redraw; the release makes it final.
        const int mx = L.Mitte_x, my = L.Mitte_y;
        // Druck_x stays at the press point while dragging, so the offset is always the whole way
        // from the press: press at x 100 and move to 130 draws the bench 30 further; a release at
        // 140 then adds 40 once.
        L.Mitte_x += x - Druck_x;
        L.Mitte_y += y - Druck_y;
        Neu_zeichnen();
        L.Mitte_x = mx;
        L.Mitte_y = my;
    }
    if (Schirm_tasten) {
        // Unlike the bench drag, the probe moves the press point along, so the later click reads
        // the part under the last move.
        Druck_x = x;
        Druck_y = y;
        // Firing would repaint the hits under the read-out while the pointer moves.
        if (Panel_Position_tag == 1) Timer_schuss.stop();
        // The first move leaves the firing timer running; from the second move on, the check above
        // stops it each time.
        Panel_Position_tag = 1;
        // Over anything but the screen, the read-out is hidden rather than left at an old value.
        if (drin && code == Tlabor::Bauteil_Schirm)
            L.Position_anzeigen(x, y);
        else
            Panel_Position->hide();
    }
}

void TZarvoneltik::Image1MouseUp(Qt::MouseButton, int x, int y) {
    // The offset previewed during the moves is now kept in the lab.
    if (Bank_ziehen) {
        lab_->Labor.Mitte_x += x - Druck_x;
        lab_->Labor.Mitte_y += y - Druck_y;
        Bank_ziehen = false;
        Neu_zeichnen();
    }
    if (Schirm_tasten) {
        Panel_Position->hide();
        Schirm_tasten = false;
        // The firing timer, stopped during the moves, is set again from the source's on state.
        Schusstimer_aktiv_setzen(lab_->Quelle.An);
    }
}

// Runs after the release handler, with Druck_x, Druck_y from the press or, for the probe, from the
// last move.
void TZarvoneltik::Image1Click() {
    const QImage& b = laborbild_->Bild();
    if (!b.valid(Druck_x, Druck_y)) return;
    const QRgb c = b.pixel(Druck_x, Druck_y);
    const int code =
        lab_->Labor.Bauteil_unter_Maus({qRed(c), qGreen(c), qBlue(c)}, Druck_x, Druck_y) & 0x7f;
    switch (code) {
    case Tlabor::Bauteil_Quelle:
    case Tlabor::Bauteil_Blende:
    case Tlabor::Bauteil_Lampe:
    case Tlabor::Bauteil_Schirm:
        Panel_umschalten(code);
        break;
    case Tlabor::Bauteil_nichts:
        Alle_Panels_schliessen();
        break;
    case Tlabor::Bauteil_Quellschalter:
        // A switch acts only when the course allows that step.
        if (lab_->Kurs().Erlaubt(aQuelleSchalter)) Quelle_schalten();
        break;
    case Tlabor::Bauteil_Lampenschalter:
        if (lab_->Kurs().Erlaubt(aLampeSchalter)) Lampe_schalten();
        break;
    default:
        break;
    }
}

// --------------------------------------------------------------------------- status bar

void TZarvoneltik::StatusBar1MouseDown(int pixel_x) {
    // The position in the design layout (panels may be wider for a language's texts).
    const double x = Statusfelder::Entwurfsposition(Statuspanel, Statusentwurf(), pixel_x);
    int bauteil = 0;
    // Each bound is scaled by Faktor. With Faktor 1.5, x 300 is past 253.5 but below 400.5, so the
    // screen panel opens. Beyond 854 times Faktor, bauteil stays 0 and nothing opens.
    if (x < 169 * Faktor)
        bauteil = Tlabor::Bauteil_Quelle;
    else if (x < 267 * Faktor)
        bauteil = Tlabor::Bauteil_Schirm;
    else if (x < 556 * Faktor)
        bauteil = Tlabor::Bauteil_Blende;
    else if (x < 719 * Faktor)
        bauteil = Tlabor::Bauteil_Lampe;
    else if (x < 854 * Faktor)
        bauteil = Tlabor::Bauteil_Schirm;
    if (bauteil) Panel_oeffnen(bauteil);
}

void TZarvoneltik::StatusBar1MouseUp() {
    // Any release on the status bar also closes the shortcut box and unticks its menu entry.
    GroupBox_Kuerzel->hide();
    Tastenkrzel1->setChecked(false);
}

// --------------------------------------------------------------------------- perspective control

void TZarvoneltik::Image_PerspektiveMouseDown(int x, int y) {
    Knueppel_x = x;
    Knueppel_y = y;
    Timer_dreh.start();
    // One tick runs at once, so even a short click turns or jumps before the first timer interval.
    Timer_drehTimer();
}

void TZarvoneltik::Image_PerspektiveMouseUp() {
    Timer_dreh.stop();
}

void TZarvoneltik::Image_PerspektiveMouseMove(int x, int y) {
    // Languages without names painted on the control get them as a hint.
    if (Sprachtext(300) == "Quelle") return;
    const int ecke = Eckzone(x, y, Faktor, TPerspektivsteuerung::Ecke);
    if (ecke == 0) {
        Panel_Hint->hide();
        return;
    }
    // An open hint is not rebuilt on each move, so it stays where it first appeared until
    // something hides it.
    if (Panel_Hint->isVisible()) return;
    static constexpr int namen[5] = {0, 369, 371, 368, 370};
    Panel_Hint->setText(Q(Sprachtext(namen[ecke])));
    // The hint is 1.2 times the text's width and sits 20 pixels below the pointer, in window
    // coordinates through Bedienung and the control.
    Panel_Hint->resize(Runden(1.2 * fontMetrics().horizontalAdvance(Panel_Hint->text())),
                       Panel_Hint->sizeHint().height());
    Panel_Hint->move(x + Bedienung->x() + Image_Perspektive->x(),
                     y + Bedienung->y() + Image_Perspektive->y() + 20);
    Panel_Hint->show();
    Panel_Hint->raise();
}

void TZarvoneltik::Timer_drehTimer() {
    using P = TPerspektivsteuerung;
    Tlabor& L = lab_->Labor;
    const int a = Knueppel_x, b = Knueppel_y;
    // The tick reads the stick point kept from the press or set by Ansicht_waehlen; moving while
    // held does not change it.
    const int ecke = Eckzone(a, b, Faktor, P::Ecke);
    if (ecke != 0) {
        const auto m = Ansichtsmitte(ecke, Bildmitte_x, Bildmitte_y, bildschirm_.Breite);
        // Checked before the view is set, so choosing the current view again ends without a redraw
        // or sound.
        const bool schon_da = L.Mitte_x == m.x && L.Mitte_y == m.y && L.Ansicht == ecke;
        L.Ansicht_setzen(ecke);
        L.Mitte_x = m.x;
        L.Mitte_y = m.y;
        // A corner is a single jump: the timer stops here, so lief below is false and it stays
        // stopped.
        Timer_dreh.stop();
        if (schon_da) return;
    } else if (Eckzone(a, b, Faktor, P::Ring) != 0) {
        // Between a corner and the cross: neither turns; the beep says so on every tick.
        klaenge_->Piepen(500);
        return;
    } else {
        // Free turning leaves the standard view: a positive view number is negated, while zero or
        // a negative number is kept.
        if (L.Ansicht > 0) L.Ansicht = static_cast<int8_t>(-L.Ansicht);
        // Dividing the stick point by Faktor gives the design-scale values from which the
        // horizontal and vertical steps are taken.
        const int g = Runden(a / Faktor), m = Runden(b / Faktor);
        L.Drehwinkel_z = P::Winkel_z_weiter(L.Drehwinkel_z, Drehschritt_horizontal(g));
        L.Drehwinkel_x = P::Winkel_x_weiter(L.Drehwinkel_x, Drehschritt_vertikal(m));
    }
    // The timer is stopped for the rebuild and restarted afterwards, so the next tick comes a full
    // interval after this redraw.
    const bool lief = Timer_dreh.isActive();
    Timer_dreh.stop();
    L.Perspektive_pruefen();
    laborbild_->Neu_aufbauen();
    Spielen("Dreh");
    Image1->repaint();
    if (lief) Timer_dreh.start();
}

void TZarvoneltik::Ansicht_waehlen(int ansicht) {
    const auto p = TPerspektivsteuerung::Eckpunkt(ansicht, Faktor);
    // Puts the stick at the view's corner point, so the tick takes the corner branch as a press
    // there would.
    Knueppel_x = p[0];
    Knueppel_y = p[1];
    Timer_drehTimer();
}

// --------------------------------------------------------------------------- mouse dispatch

bool TZarvoneltik::Maus_verteilen(QObject* objekt, QMouseEvent* m) {
    const QEvent::Type typ = m->type();
    const QPoint p = m->position().toPoint();

    if (objekt == Image1) {
        if (typ == QEvent::MouseButtonPress) {
            Image1MouseDown(m->button(), p.x(), p.y());
        } else if (typ == QEvent::MouseMove) {
            Image1MouseMove(p.x(), p.y());
        } else {
            // Every event type other than a press or a move reaches the release handler.
            Image1MouseUp(m->button(), p.x(), p.y());
            // A click is a left press and release on the picture.
            if (m->button() == Qt::LeftButton && Image1->rect().contains(p)) Image1Click();
        }
        // Returning true consumes the event.
        return true;
    }
    if (objekt == Image_Perspektive) {
        if (typ == QEvent::MouseButtonPress && m->button() == Qt::LeftButton)
            Image_PerspektiveMouseDown(p.x(), p.y());
        else if (typ == QEvent::MouseMove)
            Image_PerspektiveMouseMove(p.x(), p.y());
        else if (typ == QEvent::MouseButtonRelease)
            Image_PerspektiveMouseUp();
        return true;
    }
    if (objekt == StatusBar1) {
        if (typ == QEvent::MouseButtonPress)
            StatusBar1MouseDown(p.x());
        else if (typ == QEvent::MouseButtonRelease)
            StatusBar1MouseUp();
        else
            Panel_Hint->hide();
        return true;
    }
    if (objekt == Bedienung) {
        if (typ == QEvent::MouseMove) Panel_Hint->hide();
        // False lets the control's own handling go on after the hint is hidden.
        return false;
    }
    if (objekt == GroupBox_Fotolegende ||
        std::find(Fotopanel.begin(), Fotopanel.end(), objekt) != Fotopanel.end()) {
        // Positions in the coordinates of the box, whichever of its panels was pressed.
        const QPoint q = static_cast<QWidget*>(objekt)->mapTo(GroupBox_Fotolegende, p);
        if (typ == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
            Druck_x = q.x();
            Druck_y = q.y();
            Legende_ziehen = true;
        } else if (typ == QEvent::MouseMove && Legende_ziehen) {
            // Each move shifts the box by the distance from the press point; because the box moves
            // along, the mapped point returns near the press point.
            GroupBox_Fotolegende->move(GroupBox_Fotolegende->pos() +
                                       QPoint(q.x() - Druck_x, q.y() - Druck_y));
        } else if (typ == QEvent::MouseButtonRelease) {
            Legende_ziehen = false;
        }
        return true;
    }
    // Any other target goes to the base filter.
    return QMainWindow::eventFilter(objekt, m);
}
