#pragma once
// The screen panel "Beobachtungsschirm" and the photo archive.
//
// Group "aktueller Versuch": theory curve, evaluation (hits summed into a curve instead of
// dots), the zoom of the screen from 1 to 100 000, "Reset" (empties the experiment whatever
// the auto-clear setting) and "A" (auto-clear after every change of the set-up; switching it
// off asks first, and firing pauses during the question). Group "Archiv": the photo strips,
// the legend in the laboratory window, and per strip k = 1..3 a button that exposes photo k
// (a copy of the hits of screen strip k with the experiment's data in legend row k) and one
// that deletes it.
//
// Every handler asks the course first (Erlaubt); a refused change leaves the model alone and
// puts the control back. Pressing a mouse button on a check box, "Reset" or a photo button
// stops the firing timer until the button is released, so the hits do not run on while the
// user aims.
//
// What the laboratory window must do for this panel (its TFensterschnittstelle calls):
// Resetknopf_aktiv_setzen -> Resetknopf_aktiv_setzen here; Theorie_haken_setzen,
// Fotostreifen_haken_setzen, Legende_haken_setzen -> the same here; Foto_entfernen(k) ->
// Foto_entfernt(k) here. The legend rows reach the window through Legende_schreiben
// (Fotolegende_anzeigen fills one of the window's legend panels).

#include "model/Laboraufbau.h"
#include "panels/Fotolegendenkasten.h"
#include "panels/Panelrahmen.h"

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

// The row of the experiment as it stands now, and the row of a missing photo.
TFotolegendenzeile Legendenzeile(const TLaboraufbau& a);
TFotolegendenzeile Leere_Legendenzeile();

// Writes row k (1..3) into the laboratory window's legend that holds `panel` (its Panel<k>):
// the label "Foto_Typ<k>" takes the type, the nine others (foto_energie<k>, ...) the rest.
void Fotolegende_anzeigen(QFrame* panel, int k, const TFotolegendenzeile& zeile);

class TFormSchirm : public TPanelrahmen {
    Q_OBJECT
public:
    explicit TFormSchirm(TLaboraufbau& aufbau, QWidget* eltern = nullptr);

    static constexpr int Breite = 372;
    static constexpr int Hoehe = 174;

    QLabel* Image1;
    QGroupBox* GroupBox1;
    QCheckBox* CheckBox_Anzeige_theo;
    QCheckBox* CheckBox_Anzeige_Auswert;
    QLabel* Label3;
    QComboBox* ComboBox_Zoom;
    QPushButton* BitBtn_Versuch_loeschen;
    QToolButton* Autoloeschen;
    QGroupBox* GroupBox2;
    QCheckBox* CheckBox_anzeige_Fotos;
    QCheckBox* CheckBox_anzeige_legende;
    std::array<QPushButton*, 4> BitBtn_Foto_machen{};   // [1..3]
    std::array<QPushButton*, 4> BitBtn_Foto_loeschen{}; // [1..3]
    QPushButton* BitBtn1;

    // The question before auto-clear goes off; true for OK. Null: a message box.
    std::function<bool()> Autoloeschen_bestaetigen;
    // Legend row k of the laboratory window.
    std::function<void(int, const TFotolegendenzeile&)> Legende_schreiben;
    // The screen probe read-out of the laboratory window, recomputed after a zoom change when
    // it is up.
    std::function<void()> Positionsanzeige_erneuern;

    // The rows as last written (what the window shows).
    std::array<TFotolegendenzeile, 4> Legende{};

    // Handlers (public: keys, the file loader, the course and the tests run them).
    void CheckBox_Anzeige_theoClick();
    void CheckBox_Anzeige_AuswertClick();
    void ComboBox_ZoomChange();
    void BitBtn_Versuch_loeschenClick();
    void AutoloeschenClick();
    void CheckBox_anzeige_FotosClick();
    void CheckBox_anzeige_legendeClick();
    void BitBtn_foto_machenClick(int k);
    void BitBtn_foto_loeschenClick(int k);
    void GroupBox1MouseDown();
    void GroupBox1MouseUp();
    void FormActivate() override;
    void FormResize();
    void BitBtn1Click() { close(); }

    // Deletes photo k: model, delete button, legend row (also run for the model's resets).
    void Foto_entfernen(int k);
    // What the window passes on from the model (the controls only follow, no handler runs).
    void Foto_entfernt(int k);
    void Resetknopf_aktiv_setzen(bool aktiv);
    void Theorie_haken_setzen(bool an);
    void Fotostreifen_haken_setzen(bool an);
    void Legende_haken_setzen(bool an);

    // Combo-box index of a zoom factor (its decimal exponent), -1 for other values.
    static int Zoomindex(int32_t zoom);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Photo bookkeeping: exposure (machen) or deletion of photo k.
    void Foto_buchen(int k, bool machen);
    // A check box shows a state without its handler acting.
    static void Kasten_setzen(QCheckBox* box, bool an);
    // Which boxes of the two groups can be used with the photo strips on or off.
    void Kaesten_freigeben();
    void Legende_setzen(int k, const TFotolegendenzeile& zeile);
    // Room for the language's texts: "Reset" as wide as its caption with "A" after it, each
    // group as wide as its title and check boxes, the panel (growing to the left) as wide as
    // both groups.
    void Anordnen();
    bool Feuerpause_knopf(QObject* objekt) const;

    bool sprache_laeuft_ = false;
};
