#pragma once
// The guided course in the laboratory window: the assistant Wendrik (TAssi) with his panel
// TAssipanel in the top left corner, the course driver TKurs, and the menus "Lehrgang" (chapters
// with their ticks, "Freies Exprimentieren") and "Hilfe" (the help entries, spoken by Wendrik
// with a lime head).
//
// It is the course's TKursfenster: panel width and bubble, the page number, the lamp on the
// bench (through the window's "&Lampe unterdrücken"), the source switch and the screen panel,
// the menu ticks and the reward at the end. It connects the panel's buttons, presses and mouse
// moves to the assistant, and answers the keys j, n, the two arrows and "§", which the window
// passes on. The assistant is installed as the model's course (every panel asks it) for as long
// as this object lives.
//
// The reward's drive tray: an eject request to the optical drive (Laufwerk_schalten), or what
// `Laufwerk_oeffnen` does instead (tests record it).

#include "course/Kurs.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class TAssipanel;
class TZarvoneltik;

class TLehrgang : public QObject, public TKursfenster {
    Q_OBJECT
public:
    explicit TLehrgang(TZarvoneltik& fenster);
    ~TLehrgang() override;

    TAssi& Assi() { return *assi_; }
    TKurs& Kurs() { return *kurs_; }
    TAssipanel& Panel() { return *panel_; }

    // The window's creation: the assistant panel at (5, 5), shown with the course possible
    // (history node 1, page 1) or hidden without it (node 0, everything permitted, no menu).
    void Einrichten();
    // The window was shown: the greeting when the course is possible and still on page 1.
    void Beim_Zeigen();
    // Layout for the window's Faktor.
    void Anordnen(double faktor, int ppi);

    // Keys the window passes on; true when used. Characters: j, n (only while Nein is usable;
    // otherwise the window selects the view "norm"), "§". Keys: left and right arrow.
    bool Zeichen(QChar z);
    bool Taste(int taste);
    // The pointer at (x, y) in the window's client coordinates: the eyes follow.
    void Augen_folgen(int x, int y);
    // Refusal feedback for an action the window refuses by itself (Speed while disabled).
    void Abweisen();

    // The menus (created in the window's menu bar).
    QMenu* Lehrgang1 = nullptr;
    QMenu* Hilfe2 = nullptr;
    QMenu* Labor1 = nullptr;
    QMenu* Quantenobjekte2 = nullptr;
    QMenu* Labor4 = nullptr;
    QMenu* Lexikon2 = nullptr;
    QAction* KlassischeTeilchen2 = nullptr;
    std::array<QAction*, 12> Kapitelpunkte{};
    void Menues_einrichten(QMenuBar* leiste, QAction* vor);

    // The drive tray of the reward (true: open) instead of the drive itself.
    std::function<void(bool)> Laufwerk_oeffnen;
    // The reward's question and messages; tests replace them (the default asks with a box).
    std::function<bool(const std::string&)> Frage_stellen;
    std::function<void(const std::string&)> Mitteilung_zeigen;

    // --- TKursfenster
    void Assipanel_zeigen(bool sichtbar) override;
    void Assipanel_breit(bool mit_blase) override;
    void Kopf_hilfe(bool hilfe) override;
    void Dialogposition(int nummer) override;
    void Kommentar_zeigen(bool sichtbar) override;
    void Fenster_neu_zeichnen() override;
    void Labor_neu_zeichnen() override;
    bool Lampe_unterdrueckt() const override;
    void Lampe_unterdruecken_umschalten() override;
    void Quelle_umschalten() override;
    void Schirmpanel_oeffnen() override;
    void Kapitel_haken(const THaken& h) override;
    bool Frage(const std::string& text) override;
    void Mitteilung(const std::string& text) override;
    void Laufwerk(bool oeffnen) override;

private:
    void Panel_verbinden();

    TZarvoneltik& F;
    std::unique_ptr<TAssi> assi_;
    std::unique_ptr<TKurs> kurs_;
    TAssipanel* panel_ = nullptr; // child of the window's client area
    THaken haken_;
};
