#pragma once
// TForm2: the parameter dialog "Festlegung der Parameter:".
//
// Slit distance, slit width, screen distance, wavelength (three laser colours) and the scale
// of the screen picture are set with scroll bars and radio buttons over a sketch of the
// set-up. The dialog reads the parameters when shown and writes them only on "OK"; then the
// owner rebuilds everything (Neuaufbau, StufeEinrichten) through Uebernommen.
//
// The list "Voreinstellungen:" (ListBox1, top right) offers the parameter sets of
// laser::Voreinstellungen(). Choosing one puts its values into the scroll bars and radio
// buttons, nothing more: the values are stored only by "OK", as if set by hand. Moving a scroll
// bar or choosing another wavelength afterwards leaves the list without a choice, so the list
// never names a set the controls no longer hold.

#include "model/Variablen.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(laser::TVariablen& variablen, QWidget* eltern = nullptr);

    // Called after "OK" has stored the values, before the dialog closes.
    std::function<void()> Uebernommen;

    QLabel* Image1 = nullptr;
    QLabel* Label8 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;
    QScrollBar* ScrollBar3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label3 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label6 = nullptr;
    QScrollBar* ScrollBar4 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Abbrechen = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;

    // The wavelength (nm) and display colour that belong to a radio button choice.
    static int WellenlaengeVonAuswahl(bool knopf1, bool knopf2);
    static laser::TFarbe FarbeVonWellenlaenge(int nanometer);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormShow();
    void ZeigeWerte();
    void Button1Click();
    void OKClick();
    void AbbrechenClick();
    void ListBox1Click(int zeile);
    // Clears the list's choice once the controls differ from the chosen set.
    void VoreinstellungPruefen();

    laser::TVariablen& v_;
    // Set while a chosen set is written into the controls.
    bool setztVoreinstellung_ = false;
};
