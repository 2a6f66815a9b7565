#pragma once

#include <QPixmap>
#include <QWidget>

class QTimer;

// The splash window: borderless, on top, centred on the main window, 393 × 169 pixels, with the
// program's logo, its name and version. Shown once, not modal; after 2000 ms its timer stops,
// the window disappears and Abgelaufen() is emitted (the start-up opens a scenario named on the
// command line there).
class TFSplash : public QWidget {
    Q_OBJECT
public:
    explicit TFSplash(QWidget* parent = nullptr);

    // Shows the window centred on `hauptfenster` (or the screen when none) and starts the timer.
    void Zeigen(QWidget* hauptfenster);

    // The program's logo, 161 × 113 pixels, drawn by the program itself.
    static QPixmap Logo();
    static constexpr int LOGO_BREITE = 161;
    static constexpr int LOGO_HOEHE = 113;
    static constexpr int ANZEIGEDAUER_MS = 2000;

    // The timer's tick: stops it, hides the window and emits Abgelaufen().
    void Timer1Timer();

signals:
    void Abgelaufen();

private:
    QTimer* Timer1 = nullptr;
};
