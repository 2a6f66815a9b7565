#pragma once
// The quit confirmation (menu "&Beenden" and Esc in the laboratory): a small modal window that
// asks whether the experiment is to be saved before quitting (language text 400) and offers
// three buttons, Ja, Nein and Abbruch (texts 220, 221, 222; Esc is Abbruch). Title: text 202,
// empty in Turkish, where the window's font is 12 points instead of 10 (both corrected for the
// screen's pixels per inch); question and buttons use the language's font. The question wraps
// inside the window.
//
// It only asks. The laboratory does the rest around Fragen():
//   - before asking it stops the firing timer Timer_schuss (the particles pause while the
//     window is up);
//   - Ja: save to Dateiname (when it is "*.zmk", through the save dialog proposing
//     Benutzername + ".zmk"; if that dialog is cancelled, Timer_schuss runs again when the
//     source is on and the laboratory stays), then back to the intro;
//   - Nein: back to the intro without saving;
//   - Abbruch: Timer_schuss runs again when the source is on (Quelle.An); the laboratory stays.
//
// Place: left = (screen width - 409) div 2, top = (screen height - 141) div 3.

#include "ui/Bildschirm.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TFormBestaetigen : public QDialog {
    Q_OBJECT
public:
    enum class TAntwort { Ja, Nein, Abbruch };

    explicit TFormBestaetigen(const TBildschirm& bildschirm = TBildschirm::System(),
                              QWidget* eltern = nullptr);

    static constexpr int Breite = 409;
    static constexpr int Hoehe = 141;

    QLabel* Label1; // the question
    QPushButton* BitBtn_Ja;
    QPushButton* BitBtn_nein;
    QPushButton* BitBtn_abbruch;

    // Shows the window modally and returns the user's answer (Abbruch for Esc).
    TAntwort Fragen();
    // The answer of the last showing (Abbruch until a button was pressed).
    TAntwort Antwort() const { return antwort_; }

    static QPoint Lage(QSize bildschirm);

    // Handlers, public so the tests can run them as the platform would.
    void FormShow();
    void BitBtn_JaClick();
    void BitBtn_neinClick();
    void BitBtn_abbruchClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FormCreate();

    TBildschirm bildschirm_;
    TAntwort antwort_ = TAntwort::Abbruch;
};
