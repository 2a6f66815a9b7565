/*
 * Builds a modal dialog that shows a request text in a read-only rich-text box, with a
 * word-wrapped note below and a default "Weiter ..." button that accepts the dialog. The text is
 * loaded each time the dialog is shown, and an event filter on the text box drops key presses
 * aimed at it.
 */
#include "ui/FTratzen.h"

#include "ui/BitteText.h"
#include "ui/Knopfbreite.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

TFTratzen::TFTratzen(QWidget* parent) : QDialog(parent) {
    setObjectName("FTratzen");
    setWindowTitle(tr("In eigener Sache..."));
    setMinimumSize(493, 419);
    resize(493, 419);
    setModal(true);

    auto* l = new QVBoxLayout(this);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setAccessibleName(tr("Bitte um eine Spende"));
    // Routes the box's events through eventFilter so its key presses can be dropped there.
    RichEdit1->installEventFilter(this);
    // Stretch factor 1 gives all extra height to the text, keeping the note and button row
    // compact.
    l->addWidget(RichEdit1, 1);

    LabelPS = new QLabel(tr("P.S.: Diesen Bildschirm werden Sie sehr selten und höchstens einmal "
                            "pro Programmaufruf sehen!"),
                         this);
    LabelPS->setObjectName("LabelPS");
    LabelPS->setWordWrap(true);
    l->addWidget(LabelPS);

    auto* unten = new QHBoxLayout;
    unten->addStretch();
    BWeiter = new QPushButton(tr("Weiter ..."), this);
    BWeiter->setObjectName("BWeiter");
    BWeiter->setDefault(true);
    KnopfbreiteSichern(BWeiter);
    unten->addWidget(BWeiter);
    l->addLayout(unten);
    connect(BWeiter, &QPushButton::clicked, this, &QDialog::accept);
}

void TFTratzen::showEvent(QShowEvent* ev) {
    // Set on every show, before the base handler, so the text is in place when the dialog appears.
    RichEdit1->setHtml(TBitteText::Schlicht());
    QDialog::showEvent(ev);
}

bool TFTratzen::eventFilter(QObject* obj, QEvent* ev) {
    // The text is for reading only: keys typed into it are dropped.
    if (obj == RichEdit1 && ev->type() == QEvent::KeyPress) return true;
    return QDialog::eventFilter(obj, ev);
}
