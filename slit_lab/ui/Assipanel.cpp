/*
 * Builds Wendrik's panel: a white frame holding the speech bubble, a page number, a read-only
 * memo, a face made of painted ellipses and a mouth picture, and four navigation buttons. Every
 * part is placed in design coordinates that Skaliert multiplies by faktor_. Skalieren sets the
 * factor and reruns the whole layout and the fonts, while Knoepfe, Pupillen and Breite_setzen
 * re-place only the parts they change. The course reaches back through callback members
 * (Weiter_geklickt, Gedrueckt, Maus_bewegt, Taste, the Fenster functions), and each is checked
 * before the call, so one left unset does nothing. Mouse and key events of the children pass
 * through eventFilter, and all waiting is stretched by Wartefaktor.
 */
#include "ui/Assipanel.h"

#include "drawing/Skalierung.h"
#include "model/Basis.h"
#include "model/Sprache.h"
#include "ui/Assibilder.h"
#include "ui/Klangausgabe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>

// An ellipse of the face (head, eye, pupil): filled with its brush colour, outlined in black
// with the pen width inside the control's rectangle (no outline for width 0).
class TAssiform : public QWidget {
public:
    TAssiform(QWidget* eltern, const QColor& pinsel, double stift)
        : QWidget(eltern), pinsel_(pinsel), stift_(stift) {}
    void Pinsel_setzen(const QColor& c) {
        pinsel_ = c;
        update();
    }
    QColor Pinsel() const { return pinsel_; }
    void Stift_setzen(double s) {
        stift_ = s;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(pinsel_);
        if (stift_ > 0)
            p.setPen(QPen(Qt::black, stift_));
        else
            p.setPen(Qt::NoPen);
        // The ellipse is inset by half the pen width, because a pen is centred on the path; with
        // stift 2 the rectangle shrinks by 1 on each side, so the outline is not cut off at the
        // widget's edge.
        const double h = stift_ / 2;
        p.drawEllipse(QRectF(rect()).adjusted(h, h, -h, -h));
    }

private:
    QColor pinsel_;
    double stift_;
};

namespace {

const QColor Gelb(255, 255, 0);
const QColor Hellgruen(0, 255, 0); // "lime"

// The speech bubble, drawn anew for the size it is shown at.
class TBlase : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        // The picture is cached and rebuilt only when the widget's size differs from the cached
        // image's, so a resize redraws the outline at the new size instead of stretching pixels.
        if (bild_.size() != size()) bild_ = Assibilder::Blase(size());
        QPainter p(this);
        p.drawImage(0, 0, bild_);
    }

private:
    QImage bild_;
};

// The mouth picture, stretched over the control on a transparent ground.
class TMund : public QWidget {
public:
    // bild is kept as a reference to the panel's mundbild_, so every paint shows the current mouth
    // without a setter; the four pictures are rendered once here.
    TMund(QWidget* eltern, const int& bild) : QWidget(eltern), bild_(bild) {
        for (int i = 0; i < 4; ++i)
            bilder_[i] = Assibilder::Mund(i + 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // bild_ is clamped to 1..4 and turned into index 0..3, so any value picks a valid picture;
        // 0 shows picture 1 and 7 shows picture 4.
        p.drawImage(rect(), bilder_[std::clamp(bild_, 1, 4) - 1]);
    }

private:
    const int& bild_;
    std::array<QImage, 4> bilder_;
};

// The buttons take no keyboard focus, so clicking them leaves focus where it was.
QPushButton* Knopf(QWidget* eltern, const char* name) {
    auto* k = new QPushButton(eltern);
    k->setObjectName(name);
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

} // namespace

// Wartefaktor scales every wait in Nach and Blockieren; at 0, Nach runs its steps at once and
// Blockieren does not sleep. When Meldungsersatz is set, it replaces the message box in Meldung.
double TAssipanel::Wartefaktor = 1.0;
std::function<void(const std::string&, const std::string&)> TAssipanel::Meldungsersatz;

// --------------------------------------------------------------------------- creation

TAssipanel::TAssipanel(QWidget* eltern) : QFrame(eltern) {
    setObjectName("Assipanel");
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::red);
    pal.setColor(QPalette::ButtonText, Qt::red);
    setPalette(pal);

    // Created from back to front: the bubble behind the page number and the memo, the head
    // behind eyes, pupils and mouth.
    Image_Blase = new TBlase(this);
    Image_Blase->setObjectName("Image_Blase");

    Label_Dialogposition = new QLabel("0", this);
    Label_Dialogposition->setObjectName("Label_Dialogposition");
    QPalette grau = Label_Dialogposition->palette();
    grau.setColor(QPalette::WindowText, Qt::gray);
    Label_Dialogposition->setPalette(grau);
    // The page number lets presses through to the bubble beneath, whose filter then reports them.
    Label_Dialogposition->setAttribute(Qt::WA_TransparentForMouseEvents);

    Kommentar_feld = new QPlainTextEdit(this);
    Kommentar_feld->setObjectName("Kommentar");
    Kommentar_feld->setReadOnly(true);
    Kommentar_feld->setFrameShape(QFrame::NoFrame);
    Kommentar_feld->setFocusPolicy(Qt::NoFocus);
    Kommentar_feld->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Kommentar_feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Kommentar_feld->document()->setDocumentMargin(2);
    QPalette memo = Kommentar_feld->palette();
    memo.setColor(QPalette::Base, Qt::white);
    memo.setColor(QPalette::Text, Qt::black);
    Kommentar_feld->setPalette(memo);

    // kopf_, auge_l_ and auge_r_ keep the TAssiform type that Stift_setzen and Pinsel_setzen need.
    kopf_ = new TAssiform(this, Gelb, 2);
    Assi_Kopf = kopf_;
    Assi_Kopf->setObjectName("Assi_Kopf");
    Assi_Kopf->setToolTip("Wendrik");
    auge_l_ = new TAssiform(this, Qt::white, 1);
    Assi_Auge_l = auge_l_;
    Assi_Auge_l->setObjectName("Assi_Auge_l");
    auge_r_ = new TAssiform(this, Qt::white, 1);
    Assi_Auge_r = auge_r_;
    Assi_Auge_r->setObjectName("Assi_Auge_r");
    Assi_pupil_l = new TAssiform(this, Qt::black, 0);
    Assi_pupil_l->setObjectName("Assi_pupil_l");
    Assi_Pupil_r = new TAssiform(this, Qt::black, 0);
    Assi_Pupil_r->setObjectName("Assi_Pupil_r");
    // Eyes and pupils let the mouse through to the head, whose hint shows over them too.
    for (QWidget* w : {Assi_Auge_l, Assi_Auge_r, Assi_pupil_l, Assi_Pupil_r})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The mouth reads mundbild_ by reference, so TAssipanel::Mund only has to store the number and
    // repaint.
    Image_Mund = new TMund(this, mundbild_);
    Image_Mund->setObjectName("Image_Mund");
    Image_Mund->setToolTip("Wendrik");

    Assi_back = Knopf(this, "Assi_back");
    Assi_weiter = Knopf(this, "Assi_weiter");
    assi_ja = Knopf(this, "assi_ja");
    assi_ja->setText("Ja");
    assi_nein = Knopf(this, "assi_nein");
    assi_nein->setText("Nein");
    // Each button forwards its click to a callback only if one is set.
    connect(Assi_weiter, &QPushButton::clicked, this, [this] {
        if (Weiter_geklickt) Weiter_geklickt();
    });
    connect(Assi_back, &QPushButton::clicked, this, [this] {
        if (Zurueck_geklickt) Zurueck_geklickt();
    });
    connect(assi_ja, &QPushButton::clicked, this, [this] {
        if (Ja_geklickt) Ja_geklickt();
    });
    connect(assi_nein, &QPushButton::clicked, this, [this] {
        if (Nein_geklickt) Nein_geklickt();
    });

    // Every part reports moves and presses through the filter, once: no event travels on to the
    // panel as well.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setMouseTracking(true);
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->installEventFilter(this);
    }

    // Applies the default button state stored in knoepfe_. Skalieren then gives the first layout
    // and fonts at design size.
    Knoepfe(knoepfe_); // zurück disabled, Ja and Nein hidden
    move(5, 5);
    Skalieren(1.0, 96);
}

TAssipanel::~TAssipanel() = default;

// --------------------------------------------------------------------------- layout

int TAssipanel::Skaliert(double x) const {
    // Converts a design measure to pixels. With faktor_ 1.25, the bubble's width of 442 becomes
    // 552.5 before Runden.
    return Runden(faktor_ * x);
}

// Gives the painted parts names and descriptions a screen reader can announce. The two arrow
// buttons show only icons, so they take their names from language texts 366 and 367.
void TAssipanel::Namen_setzen() {
    const auto nennen = [](QWidget* w, const QString& name, const QString& beschreibung) {
        w->setAccessibleName(name);
        w->setAccessibleDescription(beschreibung);
    };
    nennen(Assi_Kopf, tr("Wendrik"), tr("Der Assistent des Lehrgangs."));
    nennen(Assi_Auge_l, tr("Wendriks linkes Auge"), tr("Es blickt zum Mauszeiger."));
    nennen(Assi_Auge_r, tr("Wendriks rechtes Auge"), tr("Es blickt zum Mauszeiger."));
    nennen(Assi_pupil_l, tr("Wendriks linke Pupille"), tr("Sie folgt dem Mauszeiger."));
    nennen(Assi_Pupil_r, tr("Wendriks rechte Pupille"), tr("Sie folgt dem Mauszeiger."));
    nennen(Image_Mund, tr("Wendriks Mund"), tr("Er bewegt sich, während Wendrik spricht."));
    nennen(Image_Blase, tr("Sprechblase"), tr("Darin steht, was Wendrik sagt."));
    nennen(Kommentar_feld, tr("Wendriks Text"), tr("Was Wendrik gerade sagt."));
    Assi_back->setAccessibleName(QString::fromStdString(Sprachtext(367)));
    Assi_weiter->setAccessibleName(QString::fromStdString(Sprachtext(366)));
}

void TAssipanel::Skalieren(double faktor, int ppi) {
    // A non-positive factor or ppi falls back to 1.0 or 96, so the layout never collapses and the
    // division by ppi_ in Schriften_setzen never meets zero.
    faktor_ = faktor > 0 ? faktor : 1.0;
    ppi_ = ppi > 0 ? ppi : 96;
    Anordnen();
    Schriften_setzen();
}

void TAssipanel::Anordnen() {
    const auto setzen = [this](QWidget* w, int x, int y, int b, int h) {
        w->setGeometry(Skaliert(x), Skaliert(y), Skaliert(b), Skaliert(h));
    };
    // The width follows redend_, so a new scale keeps the talking or withdrawn width chosen last.
    resize(Skaliert(redend_ ? Breite_redend : Breite_zurueckgezogen), Skaliert(Designhoehe));
    setzen(Image_Blase, 100, 4, 442, 134);
    setzen(Assi_Kopf, 8, 24, 89, 65);
    setzen(Assi_Auge_l, 24, 16, 25, 17);
    setzen(Assi_Auge_r, 56, 16, 25, 17);
    setzen(Image_Mund, 25, 46, 54, 30);
    setzen(Kommentar_feld, 164, 14, 357, 112);
    Label_Dialogposition->move(Skaliert(130), Skaliert(51));
    // Pen widths grow with the scale but stay at least 1 pixel; the head's pen is twice the eyes'.
    kopf_->Stift_setzen(std::max(1.0, 2 * faktor_));
    auge_l_->Stift_setzen(std::max(1.0, faktor_));
    auge_r_->Stift_setzen(std::max(1.0, faktor_));
    Pupillen_anordnen();
    Knoepfe_anordnen();
    // The arrow glyph is kept at 6 pixels or more so it stays readable at small scales.
    const int pfeil = std::max(6, Skaliert(16));
    Assi_back->setIcon(Assibilder::Pfeil(false, pfeil));
    Assi_weiter->setIcon(Assibilder::Pfeil(true, pfeil));
    Assi_back->setIconSize(QSize(pfeil, pfeil));
    Assi_weiter->setIconSize(QSize(pfeil, pfeil));
}

void TAssipanel::Schriften_setzen() {
    // The assistant's font as the window sets it at creation: 10 points on the 1024-pixel layout
    // at 96 ppi, scaled and corrected for the screen.
    QFont schrift(Schriftname("Arial"));
    schrift.setBold(true);
    // The point size is 10 × faktor_ × 96 / ppi_, at least 1. For example, faktor_ 1.5 at 144 ppi
    // gives 10 × 1.5 × 96 / 144 = 10 points.
    schrift.setPointSize(std::max(1, Runden(10 * faktor_ * 96.0 / ppi_)));
    setFont(schrift);
    // The page number is resized to fit its new font.
    Label_Dialogposition->adjustSize();
    Kommentar_feld->setFont(Schrift_pixel("Arial", std::max(1, Skaliert(13))));
}

void TAssipanel::Knoepfe_anordnen() {
    const auto setzen = [this](QWidget* w, int x, int y, int b, int h) {
        w->setGeometry(Skaliert(x), Skaliert(y), Skaliert(b), Skaliert(h));
    };
    // Only the back button's x comes from knoepfe_; weiter occupies the same row as Ja and Nein,
    // which is why Knoepfe shows either weiter or the pair.
    setzen(Assi_back, knoepfe_.Zurueck_links, 104, 25, 25);
    setzen(Assi_weiter, 56, 104, 25, 25);
    setzen(assi_ja, 35, 104, 23, 25);
    setzen(assi_nein, 59, 104, 36, 25);
}

void TAssipanel::Pupillen_anordnen() {
    // The pupil diameter is 9 design pixels but at least 2. The positions come from pupillen_ in
    // design coordinates.
    const int d = std::max(2, Skaliert(9));
    Assi_pupil_l->setGeometry(Skaliert(pupillen_.links_x), Skaliert(pupillen_.links_y), d, d);
    Assi_Pupil_r->setGeometry(Skaliert(pupillen_.rechts_x), Skaliert(pupillen_.rechts_y), d, d);
}

void TAssipanel::Breite_setzen(bool redend) {
    redend_ = redend;
    // Only the size and the visibility of bubble and memo change here; redend_ is stored so a
    // later Anordnen keeps this width.
    resize(Skaliert(redend ? Breite_redend : Breite_zurueckgezogen), Skaliert(Designhoehe));
    Image_Blase->setVisible(redend);
    Kommentar_feld->setVisible(redend);
}

void TAssipanel::Kopf_hilfe(bool hilfe) {
    kopf_hilfe_ = hilfe;
    // The head turns lime while help mode is on and yellow otherwise; Kopffarbe reads the colour
    // back from the head.
    kopf_->Pinsel_setzen(hilfe ? Hellgruen : Gelb);
}

QColor TAssipanel::Kopffarbe() const {
    return kopf_->Pinsel();
}

void TAssipanel::Dialogposition_setzen(int nummer) {
    Label_Dialogposition->setText(QString::number(nummer));
    Label_Dialogposition->adjustSize();
}

// --------------------------------------------------------------------------- TAssiAnzeige

bool TAssipanel::Hauptfenster_sichtbar() const {
    // These queries answer false when the window callback is unset.
    return Fenster.Hauptfenster_sichtbar && Fenster.Hauptfenster_sichtbar();
}

bool TAssipanel::Bedienfenster_sichtbar(int fensteritem) const {
    return Fenster.Bedienfenster_sichtbar && Fenster.Bedienfenster_sichtbar(fensteritem);
}

void TAssipanel::Hauptfenster_aktivieren() {
    if (Fenster.Hauptfenster_aktivieren) Fenster.Hauptfenster_aktivieren();
}

void TAssipanel::Fokus_zurueck() {
    if (Fenster.Fokus_zurueck) Fenster.Fokus_zurueck();
}

void TAssipanel::Bedienfenster_neu_zeichnen() {
    if (Fenster.Bedienfenster_neu_zeichnen) Fenster.Bedienfenster_neu_zeichnen();
}

void TAssipanel::Klang(const std::string& name) {
    if (klaenge_) klaenge_->Spielen(QString::fromStdString(name));
}

void TAssipanel::Mund(int bild) {
    // The number is clamped to 1..4. repaint draws at once rather than queueing, so each frame of
    // the mouth appears even when Blockieren follows without an event loop.
    mundbild_ = std::clamp(bild, 1, 4);
    Image_Mund->repaint();
}

// The length in milliseconds is not used here.
void TAssipanel::Piepen(int hertz, int /*ms*/) {
    // The clip has the beep's length; the protest's next step waits for it on its own timer.
    if (klaenge_) klaenge_->Piepen(hertz);
}

void TAssipanel::Nach(int ms, std::function<void()> schritt) {
    // With a duration of 0 or less, the panel is repainted and the step runs at once, in the order
    // of the calls. With Wartefaktor 0, a whole chain of steps runs at once, one inside the other.
    const int dauer = Runden(ms * Wartefaktor);
    if (dauer <= 0) {
        repaint();
        schritt();
        return;
    }
    // Bound to the panel: a step still pending when the panel goes is dropped with it.
    QTimer::singleShot(dauer, this, std::move(schritt));
}

void TAssipanel::Warten(int ms) {
    // The panel is painted before the sleep, because no event loop runs during Blockieren to draw
    // pending changes.
    repaint();
    Blockieren(ms);
}

void TAssipanel::Blockieren(int ms) {
    // Deliberately no event loop: nothing else may run during the assistant's pauses.
    const int dauer = Runden(ms * Wartefaktor);
    if (dauer > 0) QThread::msleep(static_cast<unsigned long>(dauer));
}

void TAssipanel::Meldung(const std::string& titel, const std::string& text) {
    if (Meldungsersatz) {
        Meldungsersatz(titel, text);
        return;
    }
    QMessageBox::information(this, QString::fromStdString(titel), QString::fromStdString(text),
                             QMessageBox::Ok);
}

// Ja and Nein are shown together, and weiter only when they are hidden. The buttons are laid out
// again because the back button's x may have changed.
void TAssipanel::Knoepfe(const TAssiKnoepfe& k) {
    knoepfe_ = k;
    assi_ja->setVisible(k.JaNein_sichtbar);
    assi_nein->setVisible(k.JaNein_sichtbar);
    Assi_weiter->setVisible(!k.JaNein_sichtbar);
    Knopf_aktiv(Assi_back, k.Zurueck_aktiv);
    Knopf_aktiv(Assi_weiter, k.Weiter_aktiv);
    Knopf_aktiv(assi_ja, k.Ja_aktiv);
    Knopf_aktiv(assi_nein, k.Nein_aktiv);
    Knoepfe_anordnen();
}

void TAssipanel::Knopf_aktiv(QPushButton* k, bool aktiv) {
    k->setEnabled(aktiv);
    // A disabled button also lets presses fall through to the widget below, so they are reported
    // through Druck like any other press on the panel.
    k->setAttribute(Qt::WA_TransparentForMouseEvents, !aktiv);
}

void TAssipanel::Kommentar(const std::string& text) {
    // "\r\n" is replaced first so it becomes one newline rather than two; a lone '\r' is replaced
    // after that. The memo then starts at the top.
    QString s = QString::fromStdString(text);
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    Kommentar_feld->setPlainText(s);
    Kommentar_feld->moveCursor(QTextCursor::Start);
    Kommentar_feld->verticalScrollBar()->setValue(0);
}

void TAssipanel::Panel_neu_zeichnen() {
    repaint();
}

void TAssipanel::Pupillen(int links_x, int links_y, int rechts_x, int rechts_y) {
    pupillen_ = {links_x, links_y, rechts_x, rechts_y};
    Pupillen_anordnen();
}

// --------------------------------------------------------------------------- mouse and keys

void TAssipanel::Druck(QPoint p) {
    // The point is divided by faktor_ back into design coordinates. A press at (150, 90) with
    // faktor_ 1.5 reports (100, 60).
    if (Gedrueckt) Gedrueckt(Runden(p.x() / faktor_), Runden(p.y() / faktor_));
}

bool TAssipanel::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* w = qobject_cast<QWidget*>(objekt);
    // Non-widget objects get the default handling.
    if (!w) return QFrame::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::MouseMove: {
        const auto* m = static_cast<QMouseEvent*>(ereignis);
        // The child's position is mapped into panel coordinates, so Maus_bewegt always receives
        // panel pixels.
        if (Maus_bewegt) Maus_bewegt(w->mapTo(this, m->position().toPoint()));
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(ereignis);
        // The buttons click for themselves; the memo's scroll bars only scroll.
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QScrollBar*>(w)) break;
        // A press in the memo's text area reports both Kommentar_gedrueckt and the ordinary press.
        if (w == Kommentar_feld->viewport() && Kommentar_gedrueckt) Kommentar_gedrueckt();
        Druck(w->mapTo(this, m->position().toPoint()));
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // When Taste returns true, the key is consumed and goes no further.
        if (Taste && Taste(static_cast<QKeyEvent*>(ereignis))) return true;
        break;
    default:
        break;
    }
    return QFrame::eventFilter(objekt, ereignis);
}

// Presses on the panel's own area are already in panel coordinates; accepting them keeps them from
// reaching the parent.
void TAssipanel::mousePressEvent(QMouseEvent* e) {
    Druck(e->position().toPoint());
    e->accept();
}

void TAssipanel::mouseMoveEvent(QMouseEvent* e) {
    if (Maus_bewegt) Maus_bewegt(e->position().toPoint());
    e->accept();
}

void TAssipanel::paintEvent(QPaintEvent*) {
    // White ground (auto-filled) and a single black border line.
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one pixel at the right and bottom so that its border lines fall
    // inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
