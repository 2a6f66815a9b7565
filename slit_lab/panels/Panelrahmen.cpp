#include "panels/Panelrahmen.h"

#include "drawing/Skalierung.h"
#include "model/Basis.h"
#include "model/Laboraufbau.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "panels/Tastenweiterleitung.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {
// Every panel of every laboratory; a panel closes the others of its own laboratory.
std::vector<TPanelrahmen*>& Alle() {
    static std::vector<TPanelrahmen*> alle;
    return alle;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Page Up, Page Down and the arrows (key codes 33, 34, 37..40 of the keyboard layout the panels
// were designed with).
bool Dialogtaste(int taste) {
    switch (taste) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}
} // namespace

TPanelrahmen::TPanelrahmen(TLaboraufbau& aufbau, int fensteritem, QWidget* eltern)
    : QWidget(eltern,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      A(aufbau), Fensteritem(fensteritem) {
    Alle().push_back(this);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

TPanelrahmen::~TPanelrahmen() {
    auto& alle = Alle();
    alle.erase(std::remove(alle.begin(), alle.end(), this), alle.end());
}

std::vector<TPanelrahmen*> TPanelrahmen::Panels_von(const TLaboraufbau& aufbau) {
    std::vector<TPanelrahmen*> v;
    for (TPanelrahmen* p : Alle())
        if (&p->A == &aufbau) v.push_back(p);
    return v;
}

// --------------------------------------------------------------------------- placement

void TPanelrahmen::Anker_setzen(int x, int y) {
    anker_x_ = x;
    anker_y_ = y;
    Platzieren();
}

void TPanelrahmen::Klientgroesse_setzen(int breite, int hoehe) {
    setFixedSize(breite, hoehe);
    // The cancel button stays out of sight beyond the right edge of a panel that grew.
    if (abbruchknopf_) abbruchknopf_->move(breite + abbruchabstand_, abbruchknopf_->y());
    Platzieren();
}

void TPanelrahmen::Platzieren() {
    // move() places the frame; its right edge belongs at the anchor.
    const int rahmenbreite = std::max(frameGeometry().width(), width());
    move(anker_x_ - rahmenbreite, anker_y_);
}

// --------------------------------------------------------------------------- language

bool TPanelrahmen::Sprache_anwenden(int titeltext, const QString& deutscher_titel) {
    const double ppi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    const bool tuerkisch = Programm().Sprache == "Tuerkisch";
    QFont f = font();
    f.setFamily(Schriftname(Q(Sprachtext(2))));
    // The title bar has no room for the Turkish titles; a larger font is easier to read there.
    f.setPointSize(std::max(1, Runden((tuerkisch ? 11.0 : 10.0) * 96.0 / ppi)));
    setFont(f);
    const QString titel = tuerkisch ? QString() : Q(Sprachtext(titeltext));
    setWindowTitle(titel);
    return titel == deutscher_titel;
}

QString TPanelrahmen::Beschriftung(int text) {
    return Q(Sprachtext(text)) + ":";
}

int TPanelrahmen::Textbedarf(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        int einzug = l->indent();
        if (einzug < 0) einzug = l->frameWidth() > 0 ? fm.horizontalAdvance('x') / 2 : 0;
        int breite = 0;
        for (const QString& zeile : l->text().split('\n'))
            breite = std::max(breite, fm.horizontalAdvance(zeile));
        return breite + 2 * l->frameWidth() + 2 * l->margin() + einzug;
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return w->sizeHint().width();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        // The title where the style puts it in a box of any width, with the same margin on the
        // right as on the left.
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.rect = QRect(0, 0, 1 << 16, g->height());
        o.text = g->title();
        o.lineWidth = 1;
        o.textAlignment = g->alignment();
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect r =
            g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        return g->title().isEmpty() ? 0 : r.right() + 1 + std::max(0, r.left());
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QString text = b->text();
        text.remove(QRegularExpression("&(?!&)"));
        const QStyle* s = w->style();
        // Frame and margin on both sides, as the style draws a button's label; one pixel of air.
        int breite = fm.horizontalAdvance(text) +
                     2 * (s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) / 2 +
                          s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w)) +
                     1;
        // Beside an icon: the icon and 4 pixels, as the style places the label.
        if (!b->icon().isNull()) breite += b->iconSize().width() + 4;
        return breite;
    }
    return w->sizeHint().width();
}

void TPanelrahmen::Wert_platzieren(QLabel* wert, const QLabel* beschriftung, int abstand) {
    const int b = beschriftung->fontMetrics().horizontalAdvance(beschriftung->text());
    wert->move(b + abstand, wert->y());
}

// --------------------------------------------------------------------------- activation, closing

void TPanelrahmen::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Platzieren();
    FormShow();
    FormActivate();
}

void TPanelrahmen::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isVisible() && isActiveWindow()) FormActivate();
}

void TPanelrahmen::FormActivate() {
    if (Aktivierungsmarke == 1) return;
    Aktivierungsmarke = 1;
    // Only one device panel is open at a time.
    for (TPanelrahmen* p : Panels_von(A))
        if (p != this && p->isVisible()) p->close();
    TKursschnittstelle& kurs = A.Kurs();
    if (!kurs.Lehrgang_aktiv()) return;
    const bool beobachtet = kurs.Beobachtet(Fensteritem);
    if (beobachtet) {
        if (kurs.Soll_erreicht(Fensteritem, 1))
            kurs.Aufgabe_entfernen(Fensteritem);
        else
            kurs.Aufgabe_hinzufuegen(Fensteritem);
    }
    kurs.Knoepfe_setzen();
    if (beobachtet) kurs.Nach_Aenderung();
}

void TPanelrahmen::closeEvent(QCloseEvent* e) {
    if (isVisible()) FormClose();
    e->accept();
}

void TPanelrahmen::FormClose() {
    Aktivierungsmarke = 0;
    TKursschnittstelle& kurs = A.Kurs();
    if (kurs.Lehrgang_aktiv() && kurs.Beobachtet(Fensteritem)) {
        // Booked while still visible: the task is open when the page wants the panel open.
        if (kurs.Soll_erreicht(Fensteritem, 1))
            kurs.Aufgabe_hinzufuegen(Fensteritem);
        else
            kurs.Aufgabe_entfernen(Fensteritem);
        kurs.Knoepfe_setzen();
    }
    if (Fokus_zurueck) Fokus_zurueck();
}

QPushButton* TPanelrahmen::Abbruchknopf(const QString& text, int x, int y, int breite, int hoehe) {
    auto* k = new QPushButton(text, this);
    k->setObjectName("Abbruchknopf");
    k->setGeometry(x, y, breite, hoehe);
    abbruchknopf_ = k;
    abbruchabstand_ = x - width();
    connect(k, &QPushButton::clicked, this, [this] { close(); });
    return k;
}

// --------------------------------------------------------------------------- keys

void TPanelrahmen::Tasten_anmelden() {
    for (QWidget* w : findChildren<QWidget*>()) {
        w->installEventFilter(this);
        // Scroll bars take the focus as the panels' users know them; losing it ends a refusal.
        if (auto* s = qobject_cast<QScrollBar*>(w)) {
            s->setFocusPolicy(Qt::StrongFocus);
            // Right and Up raise the value, as the labels beside the bars read.
            s->setInvertedControls(false);
        }
    }
}

bool TPanelrahmen::Taste_unten(QObject* ziel, QKeyEvent* e) {
    // A scroll bar with the focus moves with the arrows and the page keys; in the laboratory
    // they turn the assistant's pages, which must not happen while a bar is being set.
    if (qobject_cast<QScrollBar*>(ziel) && Dialogtaste(e->key())) return false;
    if (Tasten && Tasten->Taste_weiterleiten(*e)) return true;
    if (e->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // The laboratory turns and zooms with these keys; in the panel they must not wander from
    // control to control. A scroll bar with the focus still moves with them.
    if (dialogtasten_gesperrt_ && Dialogtaste(e->key()) && !qobject_cast<QScrollBar*>(ziel))
        return true;
    return false;
}

void TPanelrahmen::Taste_hoch(QKeyEvent* e) {
    if (!e->isAutoRepeat() && Tasten) Tasten->Taste_weiterleiten(*e);
}

bool TPanelrahmen::eventFilter(QObject* objekt, QEvent* ereignis) {
    const QEvent::Type typ = ereignis->type();
    if ((typ == QEvent::KeyPress || typ == QEvent::KeyRelease) && !im_filter_) {
        auto* e = static_cast<QKeyEvent*>(ereignis);
        if (typ == QEvent::KeyPress) {
            if (Taste_unten(objekt, e)) return true;
        } else {
            Taste_hoch(e);
        }
        // The control gets the key now; should it pass the key on to its parents, up to the
        // panel, nobody forwards it a second time.
        im_filter_ = true;
        QCoreApplication::sendEvent(objekt, ereignis);
        im_filter_ = false;
        // Handled here: the key does not travel up a second time.
        ereignis->accept();
        return true;
    }
    switch (typ) {
    case QEvent::FocusOut:
        if (auto* s = qobject_cast<QScrollBar*>(objekt)) marken_[s] = 0;
        return false;
    default:
        return QWidget::eventFilter(objekt, ereignis);
    }
}

void TPanelrahmen::keyPressEvent(QKeyEvent* e) {
    if (im_filter_ || !Taste_unten(this, e)) QWidget::keyPressEvent(e);
}

void TPanelrahmen::keyReleaseEvent(QKeyEvent* e) {
    if (!im_filter_) Taste_hoch(e);
    QWidget::keyReleaseEvent(e);
}

// --------------------------------------------------------------------------- refusal

void TPanelrahmen::Zurueckstellen(const std::function<void()>& f) {
    bool& r = Programm().Rueckstellung;
    const bool vorher = r;
    r = true;
    f();
    r = vorher;
}

bool TPanelrahmen::Schieber_pruefen(QScrollBar* schieber, int item, int32_t modellwert) {
    if (Programm().Rueckstellung) return false;
    auto zurueck = [&] { Zurueckstellen([&] { schieber->setValue(modellwert); }); };
    int& marke = marken_[schieber];
    if (marke == 1) {
        zurueck();
        return false;
    }
    if (!A.Kurs().Erlaubt(item)) {
        marke = 1;
        zurueck();
        return false;
    }
    marke = 0;
    return true;
}

int TPanelrahmen::Verweigerungsmarke(const QScrollBar* schieber) const {
    const auto i = marken_.find(schieber);
    return i == marken_.end() ? 0 : i->second;
}

void TPanelrahmen::Verweigerungsmarke_setzen(const QScrollBar* schieber, int marke) {
    marken_[schieber] = marke;
}

void TPanelrahmen::Verweigerungsmarken_loeschen() {
    for (auto& [s, m] : marken_)
        m = 0;
}

// --------------------------------------------------------------------------- booking

void TPanelrahmen::Buchen(int item, int32_t zustand) {
    A.Kurs_buchen(item, A.Kurs().Soll_erreicht(item, zustand));
}
