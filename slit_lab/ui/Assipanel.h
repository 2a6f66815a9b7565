#pragma once
// The assistant panel `Assipanel`: Wendrik's face with his speech bubble in the top left corner
// of the laboratory window. What the user sees: a yellow head (lime while a help entry runs)
// with two white eyes standing up over its rim, black pupils that follow the mouse pointer, a
// mouth that opens and closes when Wendrik protests, and the navigation buttons under the head:
// zurück and weiter, or Ja and Nein when he asks. Right of the head the speech bubble holds the
// course text in a read-only memo and the page number in grey. When the assistant withdraws,
// the panel shrinks to the head (width 107) and the bubble goes.
//
// Which object drives it: TAssi (course/Assi.h), through the display interface TAssiAnzeige that
// this panel implements. The panel decides nothing; every click and mouse move goes out through
// the std::function members below, which the laboratory window connects to the assistant and to
// its own handlers (Assi_weiterClick, AssipanelClick, Augen_folgen, ...).
//
// Layout: every child has its design place on the 1024-pixel layout (the numbers in
// Anordnen()); Skalieren(faktor) multiplies them by the window's Faktor (client width / 1024),
// rounding halves to even. The panel itself does not move: the window puts it at (5, 5)
// (the constructor does so already). Fonts: the panel's red bold "Arial" (Liberation Sans) of
// 17 design pixels is replaced, as the window does when it creates the assistant, by
// Round(10 * Faktor * 96 / ppi) points; the page number and the Ja/Nein captions use it. The memo
// keeps its own "Arial" of 13 design pixels, scaled by Faktor.
//
// Mouse: presses on the panel, the bubble, the head, the mouth and the memo reach Gedrueckt in
// DESIGN pixels of the panel (the assistant checks whether they lie over a disabled arrow
// button). Disabled buttons are transparent for the mouse, so a press on one falls through to
// the panel behind it. Moves over the panel and every part reach Maus_bewegt in panel widget
// pixels (the window converts them to its client coordinates for Augen_folgen).
//
// Keys: no part of the panel takes the keyboard focus (Qt::NoFocus), so keys stay with the
// laboratory window. Should a part get a key anyway, it goes first to Taste; true swallows it,
// otherwise the part handles it, and a key the part does not use travels on to the window.
//
// Waiting: the steps of an animation (Nach: the mouth of a protest, the automatic advance)
// follow each other on single-shot timers of ms * Wartefaktor milliseconds, so the thread is
// never held and a held key or quick clicks cannot pile up pauses. The pauses of the course
// pages (Warten: turning a page, taking leave) still block the thread for ms * Wartefaktor
// milliseconds without running an event loop: nothing may act on a half-turned page. The beep
// (Piepen) plays in the background. Tests set Wartefaktor to 0: then every step runs at once.
//
// Visibility: Panel_sichtbar() is the panel's own visibility flag (!isHidden()), not whether it
// is on the screen now: it is true for a panel that was not hidden inside a window that is not
// shown yet (offscreen tests, and the window's creation before its first show).

#include "course/Assi.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>

#include <functional>
#include <string>

class QKeyEvent;
class TKlangausgabe;
class TAssiform;

class TAssipanel : public QFrame, public TAssiAnzeige {
    Q_OBJECT
public:
    // Design size on the 1024-pixel layout: talking and withdrawn width, height.
    static constexpr int Breite_redend = 550;
    static constexpr int Breite_zurueckgezogen = 107;
    static constexpr int Designhoehe = 142;

    // eltern: the laboratory window's client widget.
    explicit TAssipanel(QWidget* eltern = nullptr);
    ~TAssipanel() override;

    // Scale of the layout (the window's Faktor) and the screen's pixels per inch for the font.
    void Skalieren(double faktor, int ppi = 96);
    // Accessible names and descriptions of Wendrik's parts, the bubble, its text and the arrows
    // (the arrows by language texts 366, 367).
    void Namen_setzen();
    double Faktor() const { return faktor_; }
    // Design pixels -> widget pixels: Round(Faktor * x), halves to even.
    int Skaliert(double x) const;

    // Width 550 with bubble and memo (talking) or 107 with the head alone (withdrawn).
    void Breite_setzen(bool redend);
    bool Redend() const { return redend_; }
    // Head colour: lime on help pages, yellow otherwise.
    void Kopf_hilfe(bool hilfe);
    bool Kopf_ist_hilfe() const { return kopf_hilfe_; }
    QColor Kopffarbe() const;
    // The page number in grey in the bubble.
    void Dialogposition_setzen(int nummer);
    // Where the sounds go (not owned; null: silent).
    void Klaenge_setzen(TKlangausgabe* k) { klaenge_ = k; }

    // The mouth picture shown (1..4) and the pupils' design places.
    int Mundbild() const { return mundbild_; }
    TPupillen Pupillenlage() const { return pupillen_; }
    const TAssiKnoepfe& Knopfzustand() const { return knoepfe_; }

    // Pauses of Warten and Piepen are multiplied by this (tests: 0).
    static double Wartefaktor;
    // When set, Meldung goes here instead of the modal message box, which would wait for a
    // click (tests of windows that contain the panel).
    static std::function<void(const std::string& titel, const std::string& text)> Meldungsersatz;

    // --- outgoing events (the window connects them) --------------------------------------------
    std::function<void()> Weiter_geklickt;
    std::function<void()> Zurueck_geklickt;
    std::function<void()> Ja_geklickt;
    std::function<void()> Nein_geklickt;
    // A press on the panel or one of its parts, in design pixels of the panel.
    std::function<void(int x, int y)> Gedrueckt;
    // The pointer moved over the panel or one of its parts, in panel widget pixels.
    std::function<void(QPoint p)> Maus_bewegt;
    // A press on the memo (the window takes the keyboard back).
    std::function<void()> Kommentar_gedrueckt;
    // A key that reached a part of the panel; true when the window used it.
    std::function<bool(QKeyEvent* e)> Taste;

    // --- what the panel asks of the window (defaults: false / nothing) -------------------------
    struct TFensterwege {
        std::function<bool()> Hauptfenster_sichtbar;
        std::function<void()> Hauptfenster_aktivieren;
        std::function<void()> Fokus_zurueck;
        std::function<bool(int fensteritem)> Bedienfenster_sichtbar;
        std::function<void()> Bedienfenster_neu_zeichnen;
    };
    TFensterwege Fenster;

    // --- TAssiAnzeige ---------------------------------------------------------------------------
    bool Panel_sichtbar() const override { return !isHidden(); }
    bool Hauptfenster_sichtbar() const override;
    bool Bedienfenster_sichtbar(int fensteritem) const override;
    void Klang(const std::string& name) override;
    void Mund(int bild) override;
    void Piepen(int hertz, int ms) override;
    void Warten(int ms) override;
    void Nach(int ms, std::function<void()> schritt) override;
    void Meldung(const std::string& titel, const std::string& text) override;
    void Knoepfe(const TAssiKnoepfe& k) override;
    void Kommentar(const std::string& text) override;
    void Panel_neu_zeichnen() override;
    void Pupillen(int links_x, int links_y, int rechts_x, int rechts_y) override;
    void Hauptfenster_aktivieren() override;
    void Fokus_zurueck() override;
    void Bedienfenster_neu_zeichnen() override;

    // --- controls (names as objectName) ----------------------------------------------------------
    QWidget* Image_Blase = nullptr;
    QWidget* Assi_Kopf = nullptr;
    QWidget* Assi_Auge_l = nullptr;
    QWidget* Assi_Auge_r = nullptr;
    QWidget* Assi_pupil_l = nullptr;
    QWidget* Assi_Pupil_r = nullptr;
    QWidget* Image_Mund = nullptr;
    QPlainTextEdit* Kommentar_feld = nullptr; // objectName "Kommentar"
    QLabel* Label_Dialogposition = nullptr;
    QPushButton* Assi_back = nullptr;
    QPushButton* Assi_weiter = nullptr;
    QPushButton* assi_ja = nullptr;
    QPushButton* assi_nein = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void Anordnen();
    void Schriften_setzen();
    void Knoepfe_anordnen();
    void Pupillen_anordnen();
    // Enabled state and mouse transparency together: a disabled button lets presses through.
    static void Knopf_aktiv(QPushButton* k, bool aktiv);
    // Press at a point in panel widget pixels.
    void Druck(QPoint p);
    static void Blockieren(int ms);

    double faktor_ = 1.0;
    int ppi_ = 96;
    bool redend_ = true;
    bool kopf_hilfe_ = false;
    int mundbild_ = 1;
    TPupillen pupillen_;
    TAssiKnoepfe knoepfe_;
    TKlangausgabe* klaenge_ = nullptr;
    TAssiform* kopf_ = nullptr;
    TAssiform* auge_l_ = nullptr;
    TAssiform* auge_r_ = nullptr;
};
