#pragma once
// The info window "Info" (menu "&Info..."): a small modal window with the program's title in
// large bold letters, the line "Version 3.3", and an "OK" button that closes it (it is the
// default button and Esc presses it as well). In German the window is 636 pixels wide and its
// right half holds a short German note on what the laboratory is for; in every other language it
// is only the left half, 300 pixels wide, and shows two credit lines instead (language texts 40
// and 41). No model object is involved; the texts come from the language (Sprachtext) and the
// language and font the intro window chose (Programm()).
//
// Fonts follow the screen's pixels per inch: Round(n * 96 / ppi) points for the window (10), the
// title (15) and the credit lines (7). Turkish shows the title in the language's font at 32
// points bold and the credits at 9 points, English and Swedish the title at 28 points bold;
// should a title not fit its place, its font is made smaller point by point until it does.
//
// Place: left = (screen width - width) div 2, top = (screen height - height) div 3, and after
// the width has been chosen on showing it is centred horizontally again.
//
// The laboratory creates it once and calls exec() from Info1Click.

#include "ui/Bildschirm.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TFormInfoBox : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfoBox(const TBildschirm& bildschirm = TBildschirm::System(),
                          QWidget* eltern = nullptr);

    static constexpr int Breite_deutsch = 636;
    static constexpr int Breite_sonst = 300;
    static constexpr int Hoehe = 306;
    // The highest the title may grow before its font is made smaller.
    static constexpr int Titelhoehe_max = 176;

    QLabel* Memo1;            // title (language text 11)
    QLabel* Label1;           // "Version 3.3"
    QLabel* LabelPaket;       // the installed package's version, right in Label1's row
    QLabel* Memo2;            // the German note (right half, German only)
    QLabel* Label_programmer; // language text 40 (not in German)
    QLabel* Label_translator; // language text 41 (not in German)
    QPushButton* BitBtn1;     // "OK"

    // The German note on the laboratory.
    static QString Hinweis();
    // Whether a title in that font keeps within the width (also its longest word) and
    // Titelhoehe_max.
    static bool Titel_passt(const QFont& schrift, int breite, const QString& text);
    // Where a window of that width goes on a screen of that size (see Dialoglage).
    static QPoint Lage(QSize bildschirm, int breite);

    // Handlers, public so the laboratory and the tests can run them as the platform would:
    // showing runs FormShow, then FormActivate.
    void FormShow();
    void FormActivate();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    // Title, version and credits one under another in the left half, each from the height its
    // text needs in its current font.
    void Anordnen();

    TBildschirm bildschirm_;
};
