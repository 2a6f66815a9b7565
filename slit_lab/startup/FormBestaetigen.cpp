#include "startup/FormBestaetigen.h"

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
    k->setGeometry(x, 92, 110, 33);
    return k;
}

} // namespace

TFormBestaetigen::TFormBestaetigen(const TBildschirm& bildschirm, QWidget* eltern)
    : QDialog(eltern), bildschirm_(bildschirm) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(Breite, Hoehe);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(16, 12, Breite - 32, 70);

    BitBtn_Ja = Knopf(this, "BitBtn_Ja", QStyle::SP_DialogYesButton, QStringLiteral("&Ja"), 16);
    BitBtn_nein =
        Knopf(this, "BitBtn_nein", QStyle::SP_DialogNoButton, QStringLiteral("&Nein"), 149);
    BitBtn_abbruch = Knopf(this, "BitBtn_abbruch", QStyle::SP_DialogCancelButton,
                           QStringLiteral("Abbruch"), 283);
    connect(BitBtn_Ja, &QPushButton::clicked, this, &TFormBestaetigen::BitBtn_JaClick);
    connect(BitBtn_nein, &QPushButton::clicked, this, &TFormBestaetigen::BitBtn_neinClick);
    connect(BitBtn_abbruch, &QPushButton::clicked, this, &TFormBestaetigen::BitBtn_abbruchClick);

    FormCreate();
}

QPoint TFormBestaetigen::Lage(QSize bildschirm) {
    return Dialoglage(bildschirm, QSize(Breite, Hoehe));
}

void TFormBestaetigen::FormCreate() {
    QFont f(Schriftname(QStringLiteral("Arial")));
    f.setPointSize(Punkte_fuer_ppi(10, bildschirm_.ppi));
    Schriften_anpassen(bildschirm_.ppi, -13, {&f});
    setFont(f);
    move(Lage({bildschirm_.Breite, bildschirm_.Hoehe}));
}

TFormBestaetigen::TAntwort TFormBestaetigen::Fragen() {
    antwort_ = TAntwort::Abbruch;
    exec();
    return antwort_;
}

void TFormBestaetigen::showEvent(QShowEvent* e) {
    FormShow();
    QDialog::showEvent(e);
}

void TFormBestaetigen::FormShow() {
    antwort_ = TAntwort::Abbruch;
    const bool tuerkisch = Programm().Sprache == "Tuerkisch";
    QFont f(Schriftname(Q(Programm().Schriftart)));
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
    QDialog::keyPressEvent(e);
}
