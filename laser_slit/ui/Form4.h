#pragma once
// TForm4: the start window, shown once and modally before the main window begins.

#include <QDialog>

class QLabel;
class QPushButton;

// Version text of the program, written into the start and info windows when they show.
inline constexpr const char* VersionText = "Version 1.0";

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* eltern = nullptr);

    QLabel* Image1 = nullptr;
    // Labels as designed: each text twice, white (teal for the version) and a black shadow
    // 3 pixels to the right and below.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormShow();
    void Button1Click();
};
