#include "Form3.h"

#include "Gestaltung.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressBar>

TForm3::TForm3(QWidget* eltern) : QDialog(eltern, Gestaltung::DialogFenster) {
    setWindowTitle(tr("Bitte warten. Versuch wird vorbereitet ..."));
    setFixedSize(349, 62);
    setModal(false);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setAccessibleName(tr("Vorbereitung des Versuchs"));
    Gestaltung::Platziere(ProgressBar1, 24, 21, 305, 25);
    ProgressBar1->setRange(Minimum, Maximum);
    ProgressBar1->setValue(Minimum);
    ProgressBar1->setTextVisible(false);
    // Designed position on the desktop.
    move(353, 326);
}

void TForm3::Zeigen(int position) {
    if (!warteZeiger_) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        warteZeiger_ = true;
    }
    ProgressBar1->setValue(position);
    show();
    raise();
    // The computation that follows blocks this thread; let the window map and paint first.
    // User input stays queued so that no handler runs in the middle of the preparation.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void TForm3::Setzen(int position) {
    ProgressBar1->setValue(position);
    ProgressBar1->repaint();
}

void TForm3::Schliessen() {
    hide();
    if (warteZeiger_) {
        QGuiApplication::restoreOverrideCursor();
        warteZeiger_ = false;
    }
}
