/*
 * Builds the new-experiment question from the shared dialog helpers: a fixed-size window with the
 * wrapped question and the Ja and Abbruch buttons. Fragen resets the answer to Abbruch, runs the
 * dialog modally and returns what the button handlers stored, so Esc or closing the window leaves
 * Abbruch.
 */
#include "startup/FormStandWeg.h"

#include "drawing/Skalierung.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "startup/Dialoghilfe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

TForm_StandWeg::TForm_StandWeg(const TBildschirm& bildschirm, QWidget* eltern)
    : QDialog(eltern), bildschirm_(bildschirm) {
    Fragefenster_einrichten(this, {Breite, Hoehe});

    Label1 = Fragetext(this, {16, 12, Breite - 32, 66});

    BitBtn_Ja = Frageknopf(this, "BitBtn_Ja", QStyle::SP_DialogYesButton, QStringLiteral("&Ja"),
                           {60, 88, 110, 33});
    // Abbruch mirrors Ja, 60 pixels from the right edge: x = 408 - 60 - 110 = 238.
    BitBtn_abbruch = Frageknopf(this, "BitBtn_abbruch", QStyle::SP_DialogCancelButton,
                                QStringLiteral("Abbruch"), {Breite - 60 - 110, 88, 110, 33});
    connect(BitBtn_Ja, &QPushButton::clicked, this, &TForm_StandWeg::BitBtn_JaClick);
    connect(BitBtn_abbruch, &QPushButton::clicked, this, &TForm_StandWeg::BitBtn_abbruchClick);

    FormCreate();
}

QPoint TForm_StandWeg::Lage(QSize bildschirm) {
    return Dialoglage(bildschirm, QSize(Breite, Hoehe));
}

void TForm_StandWeg::FormCreate() {
    Fragefenster_schrift(this, bildschirm_);
}

TForm_StandWeg::TAntwort TForm_StandWeg::Fragen() {
    // Reset before exec, so an answer from an earlier showing cannot come back when no button is
    // pressed.
    antwort_ = TAntwort::Abbruch;
    exec();
    return antwort_;
}

void TForm_StandWeg::showEvent(QShowEvent* e) {
    // FormShow runs at every showing, so a language chosen since the last showing changes the
    // title, the texts and the font.
    FormShow();
    QDialog::showEvent(e);
}

void TForm_StandWeg::FormShow() {
    antwort_ = TAntwort::Abbruch;
    QFont f = font();
    f.setFamily(Schriftname(Q(Programm().Schriftart)));
    setFont(f); // the question and the buttons inherit it
    setWindowTitle(Q(Sprachtext(202)));
    Label1->setText(Q(Sprachtext(402)));
    BitBtn_Ja->setText(Q(Sprachtext(220)));
    BitBtn_abbruch->setText(Q(Sprachtext(222)));
    BitBtn_Ja->setFocus();
}

void TForm_StandWeg::BitBtn_JaClick() {
    antwort_ = TAntwort::Ja;
    accept();
}

void TForm_StandWeg::BitBtn_abbruchClick() {
    antwort_ = TAntwort::Abbruch;
    reject();
}

void TForm_StandWeg::keyPressEvent(QKeyEvent* e) {
    // The marked letter alone presses its button; Esc (QDialog) is Abbruch.
    if (Kuerzeltaste_druecken(e, {BitBtn_Ja, BitBtn_abbruch})) return;
    QDialog::keyPressEvent(e);
}
