#pragma once
// TForm3: the progress window shown while the frames of level 11 are precomputed.
//
// It is the window side of the model's progress hooks: shown without blocking with the wait
// cursor, its bar runs through the amplification positions 2 … 6 of a range 2 … 7 (so it
// never looks full), and it closes at the end.

#include "model/Fortschrittsanzeige.h"

#include <QDialog>

class QProgressBar;

class TForm3 : public QDialog, public laser::TFortschrittsanzeige {
    Q_OBJECT
public:
    explicit TForm3(QWidget* eltern = nullptr);

    void Zeigen(int position) override;
    void Setzen(int position) override;
    void Schliessen() override;

    QProgressBar* ProgressBar1 = nullptr;

    static constexpr int Minimum = 2;
    static constexpr int Maximum = 7;

private:
    bool warteZeiger_ = false;
};
