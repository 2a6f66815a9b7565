#pragma once
// The key table `GroupBox_Kuerzel` of the laboratory window: a small panel over the lab picture
// that lists the keyboard shortcuts. What the user sees: a dark title bar `Panel4` ("Tastenkürzel",
// language text 395 without its "&") and under it the rows panel `Panel_Kuerzel` with two
// halves of ten rows. Each row is a key cap (a small white raised panel with a bold letter, the
// arrows → and ←, or "F1") and what the key does; the first row of each group names the device:
//
//   Quelle:  Q an/aus         Sicht:   N norm
//            S Speed                   V vorn
//   Blende:  1 Spalt 1                 O oben
//            2 Spalt 2                 H hinten
//   Lampe:   L an/aus         Wendrik: J Ja
//   Schirm:  T theo. Verlauf           N Nein
//            A Auswertung              → weiter
//            Z Zoom                    ← zurück
//            R Reset
//            F Fotoarchiv              F1 Hilfe
//
// The texts are language texts (300, 360, 363, 320, 321, 330, 340, 342, 343, 344, 364, 346,
// 365, 368, 369, 371, 370, 361, 362, 366, 367, 201). Wendrik's rows (the assistant's keys) are
// shown only when text 300 is "Quelle", i.e. in German, where the course exists; this is
// checked whenever the rows panel changes its size (Panel_KuerzelResize) and after the texts
// are read again (Texte_lesen).
//
// No model object is involved; the laboratory window owns the table as a child of its client
// area, shows and hides it (menu "&Tastenkürzel" and F1, see Umschalten), and closes it when the
// mouse is released on the status bar.
//
// Layout: design pixels of the 1024-pixel layout times Faktor (Skalieren); the columns are as
// wide as their longest text in the current font, so no language is cut. At Faktor 1 the table
// is 194 pixels high and 250 (German) to about 330 pixels wide. Fonts are given in pixels (the
// laboratory's points corrected by 96 / ppi come to the same pixel size on any screen); the
// caps' letters are made smaller when they would not stand inside their raised edge.
//
// Mouse: a left press anywhere on the table (frame, title bar, rows, labels or caps) stores the
// point (Druck_x, Druck_y, in table coordinates) and starts dragging; while held, the table
// follows the pointer; the release ends it and sets Druck_x, Druck_y to (1, 1). Every move over
// the table that is not over a cap goes out through Maus_bewegt in the parent's coordinates
// (the assistant's eyes follow it). No part takes the keyboard focus: keys stay with the
// laboratory window.

#include <QFrame>
#include <QPoint>
#include <QRect>

#include <functional>
#include <string>
#include <vector>

class QLabel;

class TTastenkuerzel : public QFrame {
    Q_OBJECT
public:
    explicit TTastenkuerzel(QWidget* eltern = nullptr);

    // --- design sizes (pixels at Faktor 1) ---
    static constexpr int Titelhoehe = 16;
    static constexpr int Zeilenhoehe = 17;
    static constexpr int Kappenbreite = 17;
    static constexpr int Kappenhoehe = 15;
    static constexpr int Schrifthoehe = 11;       // labels, in pixels
    static constexpr int Kappenschrifthoehe = 10; // caps and title, bold
    static constexpr int Pfeilschrifthoehe = 11;  // the arrow caps (DejaVu Sans: larger arrows)
    static constexpr int Zeilen = 10;

    // --- parts ---
    QLabel* Panel4;         // the title bar
    QWidget* Panel_Kuerzel; // the rows
    QLabel *Label_Quelle, *Label_anaus_q, *Label_Speed, *Label_Blende, *Label_Spalt1, *Label_Spalt2,
        *Label_Lampe, *Label_anaus_l, *Label_Schirm, *Label_theo, *Label_Auswert, *Label_Zoom,
        *Label_Reset, *Label_Fotoarchiv;
    QLabel *Label_Sicht, *Label_norm, *Label_Vorn, *Label_oben, *Label_hinten, *Label_wendrik,
        *Label_ja, *Label_nein, *Label_weiter, *Label_zurueck, *Label_Hilfe;
    // The caps (named after their key; Kappe_Nein is the second N, Wendrik's "Nein").
    QLabel *Kappe_Q, *Kappe_S, *Kappe_1, *Kappe_2, *Kappe_L, *Kappe_T, *Kappe_A, *Kappe_Z, *Kappe_R,
        *Kappe_F, *Kappe_N, *Kappe_V, *Kappe_O, *Kappe_H, *Kappe_J, *Kappe_Nein, *Kappe_weiter,
        *Kappe_zurueck, *Kappe_F1;

    // All caps, and the widgets of Wendrik's rows (label, caps and their labels).
    const std::vector<QLabel*>& Kappen() const { return kappen_; }
    const std::vector<QWidget*>& Assistentenzeilen() const { return assi_; }

    // Lays the table out for a Faktor (client width / 1024): fonts, rows, caps, its own size.
    // The top-left corner stays where it is.
    void Skalieren(double faktor);
    double Faktor() const { return faktor_; }
    // Reads every text from the language again (after a language change), lays the table out
    // for the current Faktor and checks Wendrik's rows.
    void Texte_lesen();

    // The title from text 395: its "&" marks go ("&Tastenkürzel" -> "Tastenkürzel"; "&&"
    // stands for one "&").
    static QString Titel(const QString& text395);
    // Wendrik's rows belong to the table: text 300 is "Quelle".
    static bool Mit_Assistent();

    // --- placement ---
    struct TPlatz {
        QPoint Lage;                    // top-left corner in the client area
        bool Panels_schliessen = false; // the four device panels must be closed
    };
    // Where F1 puts the table. Assistant panel visible and the client narrower than its
    // left + width + the table's width: right-aligned with the panel, top 150. Visible with
    // room: left = 2 * panel left + panel width, top -1, and the device panels close (the table
    // takes their place). Panel hidden: left = panel left, top -1.
    static TPlatz Platzierung(bool assi_sichtbar, const QRect& assi, int klientbreite,
                              int tabellenbreite);
    // Menu "&Tastenkürzel" and F1: hides the table when it is shown; else places it as above,
    // shows and raises it. Returns the new visibility (the menu's check mark) and whether the
    // laboratory must close its device panels.
    struct TUmschaltung {
        bool Sichtbar = false;
        bool Panels_schliessen = false;
    };
    TUmschaltung Umschalten(bool assi_sichtbar, const QRect& assi, int klientbreite);

    // --- mouse ---
    int Druck_x = 1, Druck_y = 1;
    bool Kuerzel_ziehen = false;
    // A move over the table or one of its parts that is not a cap: the pointer in the parent's
    // coordinates.
    std::function<void(QPoint)> Maus_bewegt;

    // Handlers, public so the tests can run them as the platform would; positions in table
    // coordinates.
    void GroupBox_KuerzelMouseDown(Qt::MouseButton knopf, QPoint p);
    void GroupBox_KuerzelMouseMove(QPoint p, bool ueber_kappe);
    void GroupBox_KuerzelMouseUp();
    void Panel_KuerzelResize();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct TZeile {
        QLabel* Gruppe = nullptr; // device name of the row's group, or null
        QLabel* Kappe = nullptr;
        QLabel* Text = nullptr;
    };
    QLabel* Beschriftung(const char* name);
    QLabel* Kappe(const char* name, const QString& zeichen);
    void Anordnen();

    double faktor_ = 1.0;
    std::vector<TZeile> links_, rechts_; // the two halves, row by row (empty rows allowed)
    std::vector<QLabel*> kappen_;
    std::vector<QWidget*> assi_;
};
