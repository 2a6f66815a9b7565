/*
 * Builds and runs a modal question with three buttons, Ja, Nein and Abbruch, and keeps the answer
 * in antwort_. Fragen sets the answer to Abbruch and then blocks in exec(). Showing runs FormShow,
 * which sets the font and every text for the current language and puts the focus on Ja. Each
 * button's handler stores its answer and closes the dialog. Esc closes it with no handler, so the
 * Abbruch set beforehand stands.
 */
#include "startup/FormBestaetigen.h"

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

TFormBestaetigen::TFormBestaetigen(const TBildschirm& bildschirm, QWidget* eltern)
    : QDialog(eltern), bildschirm_(bildschirm) {
    Fragefenster_einrichten(this, {Breite, Hoehe});

    Label1 = Fragetext(this, {16, 12, Breite - 32, 70});

    BitBtn_Ja = Frageknopf(this, "BitBtn_Ja", QStyle::SP_DialogYesButton, QStringLiteral("&Ja"),
                           {16, 92, 110, 33});
    BitBtn_nein = Frageknopf(this, "BitBtn_nein", QStyle::SP_DialogNoButton,
                             QStringLiteral("&Nein"), {149, 92, 110, 33});
    BitBtn_abbruch = Frageknopf(this, "BitBtn_abbruch", QStyle::SP_DialogCancelButton,
                                QStringLiteral("Abbruch"), {283, 92, 110, 33});
    connect(BitBtn_Ja, &QPushButton::clicked, this, &TFormBestaetigen::BitBtn_JaClick);
    connect(BitBtn_nein, &QPushButton::clicked, this, &TFormBestaetigen::BitBtn_neinClick);
    connect(BitBtn_abbruch, &QPushButton::clicked, this, &TFormBestaetigen::BitBtn_abbruchClick);

    FormCreate();
}

QPoint TFormBestaetigen::Lage(QSize bildschirm) {
    return Dialoglage(bildschirm, QSize(Breite, Hoehe));
}

void TFormBestaetigen::FormCreate() {
    Fragefenster_schrift(this, bildschirm_);
}

TFormBestaetigen::TAntwort TFormBestaetigen::Fragen() {
    // Esc closes through QDialog without touching antwort_, so the answer must already be Abbruch
    // before exec() blocks.
    antwort_ = TAntwort::Abbruch;
    exec();
    return antwort_;
}

void TFormBestaetigen::showEvent(QShowEvent* e) {
    FormShow();
    QDialog::showEvent(e);
}

void TFormBestaetigen::FormShow() {
    // Reset again so that a showing not started through Fragen also begins at Abbruch.
    antwort_ = TAntwort::Abbruch;
    const bool tuerkisch = Programm().Sprache == "Tuerkisch";
    QFont f(Schriftname(Q(Programm().Schriftart)));
    // Turkish gets 12 points and other languages 10, each converted for the screen's ppi.
    f.setPointSize(Punkte_fuer_ppi(tuerkisch ? 12 : 10, bildschirm_.ppi));
    setFont(f); // the question and the buttons inherit it
    setWindowTitle(tuerkisch ? QString() : Q(Sprachtext(202)));
    Label1->setText(Q(Sprachtext(400)));
    BitBtn_Ja->setText(Q(Sprachtext(220)));
    BitBtn_nein->setText(Q(Sprachtext(221)));
    BitBtn_abbruch->setText(Q(Sprachtext(222)));
    BitBtn_Ja->setFocus();
}

void TFormBestaetigen::BitBtn_JaClick() {
    antwort_ = TAntwort::Ja;
    // Ja and Nein both accept(), so only the stored answer tells them apart; callers read Fragen's
    // result or Antwort(), not exec()'s code.
    accept();
}

void TFormBestaetigen::BitBtn_neinClick() {
    antwort_ = TAntwort::Nein;
    accept();
}

void TFormBestaetigen::BitBtn_abbruchClick() {
    antwort_ = TAntwort::Abbruch;
    reject();
}

void TFormBestaetigen::keyPressEvent(QKeyEvent* e) {
    // "j", "n" alone press the buttons whose captions mark them; Esc (QDialog) is Abbruch.
    if (Kuerzeltaste_druecken(e, {BitBtn_Ja, BitBtn_nein, BitBtn_abbruch})) return;
    // Keys that Kuerzeltaste_druecken does not take go on to QDialog, which handles Esc and Enter.
    QDialog::keyPressEvent(e);
}
