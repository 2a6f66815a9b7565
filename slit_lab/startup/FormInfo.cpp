/*
 * Puts up a top-most window with one progress bar. Zeigen sets the bar to 0, sets the title and
 * shows the window. Position_setzen moves the bar and Verbergen hides the window. Showing and
 * advancing both paint at once through Sofort_zeigen, which repaints and then handles pending
 * events except user input and timers.
 */
#include "startup/FormInfo.h"

#include "drawing/Skalierung.h"
#include "startup/Dialoghilfe.h"
#include "model/Sprache.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

TForm_Info::TForm_Info(QWidget* eltern) : QWidget(eltern) {
    // A window of its own even with a parent: a title bar without buttons, above the laboratory.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    Ohne_Randknoepfe(this);
    setWindowTitle(QStringLiteral("Bitte noch etwas Geduld..."));
    setFixedSize(Breite, Hoehe);
    setFont(QFont(Schriftname(QStringLiteral("Arial")), 8));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry((Breite - 233) / 2, (Hoehe - 16) / 2, 233, 16);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    FormCreate();
}

QPoint TForm_Info::Mittelpunktlage(QSize bildschirm) {
    // Example: a 1920x1080 screen gives (1920-272)*0.5 = 824 and (1080-75)*0.5 = 502.5, truncated
    // to 502.
    return {static_cast<int>(std::trunc((bildschirm.width() - Breite) * 0.5)),
            static_cast<int>(std::trunc((bildschirm.height() - Hoehe) * 0.5))};
}

void TForm_Info::FormCreate() {
    // With no primary screen the window keeps its default place.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(Mittelpunktlage(s->geometry().size()));
}

void TForm_Info::FormShow(const std::string& sprache) {
    setWindowTitle(sprache == "Tuerkisch" ? QString()
                                          : QString::fromStdString(Sprachtext(401)));
}

void TForm_Info::Zeigen(const std::string& sprache) {
    ProgressBar1->setValue(0);
    FormShow(sprache);
    show();
    raise();
    Sofort_zeigen();
}

void TForm_Info::Position_setzen(int prozent) {
    const int p = std::clamp(prozent, 0, 100);
    // An unchanged value skips the repaint and event processing. Example: 150 and 100 both clamp
    // to 100, so the second call returns here.
    if (p == ProgressBar1->value())
        return;
    ProgressBar1->setValue(p);
    // A hidden window still takes the value but is not painted.
    if (isVisible())
        Sofort_zeigen();
}

void TForm_Info::Verbergen() {
    hide();
}

void TForm_Info::Sofort_zeigen() {
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::X11ExcludeTimers);
}
