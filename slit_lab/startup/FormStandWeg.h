#pragma once
// The new-experiment confirmation (menu "Neu ..." in the laboratory): a small modal window that
// asks whether a new experiment is to be started, the current one being discarded (language
// text 402), with the buttons Ja and Abbruch (texts 220, 222; Esc is Abbruch). Title: text 202.
// The window's font is 10 points corrected for the screen's pixels per inch, in the language's
// font; the question wraps inside the window.
//
// It only asks. On Ja the laboratory closes the open device panels, loads "leer.zmk", sets
// Dateiname to "*.zmk" and shows it in status panel 7; on Abbruch nothing happens.
//
// Place: left = (screen width - 408) div 2, top = (screen height - 137) div 3.

#include "ui/Bildschirm.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TForm_StandWeg : public QDialog {
    Q_OBJECT
public:
    enum class TAntwort { Ja, Abbruch };

    explicit TForm_StandWeg(const TBildschirm& bildschirm = TBildschirm::System(),
                            QWidget* eltern = nullptr);

    static constexpr int Breite = 408;
    static constexpr int Hoehe = 137;

    QLabel* Label1; // the question
    QPushButton* BitBtn_Ja;
    QPushButton* BitBtn_abbruch;

    // Shows the window modally and returns the user's answer (Abbruch for Esc).
    TAntwort Fragen();
    // The answer of the last showing (Abbruch until a button was pressed).
    TAntwort Antwort() const { return antwort_; }

    static QPoint Lage(QSize bildschirm);

    // Handlers, public so the tests can run them as the platform would.
    void FormShow();
    void BitBtn_JaClick();
    void BitBtn_abbruchClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();

    TBildschirm bildschirm_;
    TAntwort antwort_ = TAntwort::Abbruch;
};
