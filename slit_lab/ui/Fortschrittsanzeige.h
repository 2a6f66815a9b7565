#pragma once
// The small progress window that a long redraw of hits (more than 1500 dots) puts up, with
// a bar in percent. TFortschrittsfenster is the window the laboratory uses until the program's
// info window takes over that role; both answer the same three calls.

#include <QWidget>

#include <string>

class QProgressBar;
class QLabel;

class TFortschrittsanzeige {
public:
    virtual ~TFortschrittsanzeige() = default;
    virtual void Zeigen(const std::string& sprache) = 0;
    virtual void Position_setzen(int prozent) = 0;
    virtual void Verbergen() = 0;
    virtual bool Sichtbar() const = 0;
};

class TFortschrittsfenster : public QWidget, public TFortschrittsanzeige {
    Q_OBJECT
public:
    // A window of its own (no parent), centred over `ueber` when it appears.
    explicit TFortschrittsfenster(QWidget* ueber = nullptr);
    void Zeigen(const std::string& sprache) override;
    void Position_setzen(int prozent) override;
    void Verbergen() override;
    bool Sichtbar() const override { return isVisible(); }
    int Prozent() const;

private:
    QWidget* ueber_;
    QLabel* text_;
    QProgressBar* balken_;
};
