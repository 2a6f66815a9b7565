#include "startup/FormStandWeg.h"

#include "drawing/Skalierung.h"
#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "startup/Dialoghilfe.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

QPushButton* Knopf(QWidget* eltern, const char* name, QStyle::StandardPixmap bild,
                   const QString& text, int x) {
    auto* k = new QPushButton(eltern->style()->standardIcon(bild), text, eltern);
    k->setObjectName(name);
    k->setGeometry(x, 88, 110, 33);
    return k;
}

} // namespace

TForm_StandWeg::TForm_StandWeg(const TBildschirm& bildschirm, QWidget* eltern)
    : QDialog(eltern), bildschirm_(bildschirm) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(Breite, Hoehe);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(16, 12, Breite - 32, 66);

    BitBtn_Ja = Knopf(this, "BitBtn_Ja", QStyle::SP_DialogYesButton, QStringLiteral("&Ja"), 60);
    BitBtn_abbruch = Knopf(this, "BitBtn_abbruch", QStyle::SP_DialogCancelButton,
                           QStringLiteral("Abbruch"), Breite - 60 - 110);
    connect(BitBtn_Ja, &QPushButton::clicked, this, &TForm_StandWeg::BitBtn_JaClick);
    connect(BitBtn_abbruch, &QPushButton::clicked, this, &TForm_StandWeg::BitBtn_abbruchClick);

    FormCreate();
}

QPoint TForm_StandWeg::Lage(QSize bildschirm) {
    return Dialoglage(bildschirm, QSize(Breite, Hoehe));
}

void TForm_StandWeg::FormCreate() {
    QFont f(Schriftname(QStringLiteral("Arial")));
    f.setPointSize(Punkte_fuer_ppi(10, bildschirm_.ppi));
    Schriften_anpassen(bildschirm_.ppi, -13, {&f});
    setFont(f);
    move(Lage({bildschirm_.Breite, bildschirm_.Hoehe}));
}

TForm_StandWeg::TAntwort TForm_StandWeg::Fragen() {
    antwort_ = TAntwort::Abbruch;
    exec();
    return antwort_;
}

void TForm_StandWeg::showEvent(QShowEvent* e) {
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
