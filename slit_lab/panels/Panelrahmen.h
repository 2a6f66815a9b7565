#pragma once
// The frame shared by the four device panels (source TFormQuelle, lamp TFormLampe, aperture
// TFormBlende, screen TFormSchirm): small floating tool windows over the laboratory, one per
// bench component. Each panel is a controller: it reads the model objects, writes a changed
// value through their operations and reports the change to the guided course, which may refuse
// it. This class holds everything the four have in common, so each panel only adds its controls
// and handlers:
//
//   Placement   Anker_setzen(x, y): the panel's right edge at x, its top at y (the laboratory
//               window computes Panelanker_x/_y). Klientgroesse_setzen fixes the client size.
//   Language    Sprache_anwenden(titeltext, "Quelle"): font = language text 2, size the integer
//               nearest to 10 * 96 / ppi points; for "Tuerkisch" (Programm().Sprache) the title
//               stays empty and the size is 11 * 96 / ppi. Returns whether hints are shown (only
//               when the title is the German word: the hint texts exist only in German).
//               Beschriftung(n) = text n + ":"; Wert_platzieren puts a value label at the
//               caption's text width plus a fixed distance. Textbedarf measures the room a
//               control's text needs; a panel widens its controls, and if need be itself (its
//               right edge stays at the anchor), so that every language's texts fit.
//   One open    Opening a panel (FormActivate, run when it is shown) closes the other panels of
//               the same laboratory; the activation mark keeps it from running twice. Then the
//               visibility of the panel's window item (aBedienfensterQuelle, ...) is booked.
//   Closing     FormClose (the window's close event): mark 0, the window item booked as closing,
//               then Fokus_zurueck (the laboratory takes the keyboard again).
//   Keys        Every key of the panel and its controls goes first to Tasten (the laboratory,
//               through its TTastenweiterleitung); a key the laboratory used goes no further.
//               Escape closes the panel. With Dialogtasten_sperren (source and screen) PgUp, PgDn
//               and the arrows never move the focus between controls; a scroll bar still moves.
//   Refusal     Schieber_pruefen(scrollbar, item, modellwert) at the top of every scroll-bar
//               change handler: false means "do nothing": while Programm().Rueckstellung is set,
//               after a refusal by Kurs().Erlaubt(item) (the bar snaps back to modellwert and gets
//               refusal mark 1), and, while the mark is 1, at every further movement (it snaps
//               back without asking again) until the bar loses the focus or the course calls
//               Verweigerungsmarken_loeschen. Zurueckstellen(f) runs f with the guard set, for
//               putting any control back without its change handler acting.
//   Booking     Buchen(item, zustand): after an accepted change, once: Kurs_buchen with "state
//               equals the course's target" (Kurs().Soll_erreicht).
//
// How a panel is built on it (see FormQuelle.cpp): derive, build controls in the constructor,
// connect each change signal to a handler named as in the form, start each scroll-bar handler
// with `if (!Schieber_pruefen(ScrollBar_x, aItem, A.Objekt.Wert)) return;`, end with
// Buchen(aItem, state); call Tasten_anmelden() at the end of the constructor (after all controls
// exist) and override FormActivate / FormShow / FormClose calling the base first.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>

class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollBar;
class TLaboraufbau;
class TTastenweiterleitung;

class TPanelrahmen : public QWidget {
    Q_OBJECT
public:
    // fensteritem: the course item of the panel's visibility (aBedienfensterQuelle, ...).
    // eltern: the laboratory window (the panel floats above it).
    TPanelrahmen(TLaboraufbau& aufbau, int fensteritem, QWidget* eltern);
    ~TPanelrahmen() override;

    TLaboraufbau& A;
    const int Fensteritem;

    // --- placement --------------------------------------------------------------------------
    void Anker_setzen(int x, int y);
    int Anker_x() const { return anker_x_; }
    int Anker_y() const { return anker_y_; }
    void Klientgroesse_setzen(int breite, int hoehe);
    // Moves the window so that its frame's right edge is at the anchor x and its top at y.
    void Platzieren();

    // --- language ---------------------------------------------------------------------------
    // Font and title by the language (see above); returns whether the hints are to be shown.
    bool Sprache_anwenden(int titeltext, const QString& deutscher_titel);
    static QString Beschriftung(int text);
    // Value label at (text width of the caption + abstand, its own y).
    static void Wert_platzieren(QLabel* wert, const QLabel* beschriftung, int abstand);
    // The width a control needs for its whole text at its own font: a label's text with frame
    // and indent, a check box's or radio button's indicator and text, a button's frame, icon
    // and text, a group box's title with the style's margins. The panels make their controls (and themselves) at least this wide instead of
    // cutting a text or shrinking its font: the other languages' words are often longer than
    // the German ones the panels were drawn for.
    static int Textbedarf(const QWidget* w);

    // --- activation and closing -------------------------------------------------------------
    // 1 while the panel has been activated since it was last shown or closed.
    int Aktivierungsmarke = 0;
    // Frame step of the activation: other panels closed, visibility booked. Runs when shown.
    virtual void FormActivate();
    // Runs on show, before FormActivate.
    virtual void FormShow() {}
    // Frame step of closing (mark 0, booking, focus back). Runs from the close event.
    virtual void FormClose();
    // The keyboard goes back to the laboratory (its Help_Edit); set by whoever creates the panel.
    std::function<void()> Fokus_zurueck;

    // --- keys -------------------------------------------------------------------------------
    // Where the keys go first (not owned; null: the panel keeps its keys to itself).
    TTastenweiterleitung* Tasten = nullptr;
    void Dialogtasten_sperren(bool sperren) { dialogtasten_gesperrt_ = sperren; }
    // The panel and every child pass their keys through the frame (call after building them).
    void Tasten_anmelden();

    // --- refusal ----------------------------------------------------------------------------
    bool Schieber_pruefen(QScrollBar* schieber, int item, int32_t modellwert);
    int Verweigerungsmarke(const QScrollBar* schieber) const;
    void Verweigerungsmarke_setzen(const QScrollBar* schieber, int marke);
    void Verweigerungsmarken_loeschen();
    // Runs f with Programm().Rueckstellung set (restored to its previous value afterwards).
    static void Zurueckstellen(const std::function<void()>& f);

    // --- booking ----------------------------------------------------------------------------
    void Buchen(int item, int32_t zustand);

    // The panels of a laboratory (in creation order).
    static std::vector<TPanelrahmen*> Panels_von(const TLaboraufbau& aufbau);

protected:
    // A cancel button outside the visible client area: Escape and its click close the panel.
    QPushButton* Abbruchknopf(const QString& text, int x, int y, int breite = 65,
                              int hoehe = 32);

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    bool Taste_unten(QObject* ziel, QKeyEvent* e);
    void Taste_hoch(QKeyEvent* e);

    int anker_x_ = 0;
    int anker_y_ = 0;
    bool dialogtasten_gesperrt_ = false;
    // True while a control handles a key the frame has already forwarded.
    bool im_filter_ = false;
    std::map<const QScrollBar*, int> marken_;
    // The cancel button and how far beyond the client area's right edge it lies.
    QPushButton* abbruchknopf_ = nullptr;
    int abbruchabstand_ = 0;
};
