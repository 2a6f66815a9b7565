#pragma once
// TForm5: the information window behind "Info" with a description of the program.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* eltern = nullptr);

    // The description shown in the memo, in the program's language.
    static QString Beschreibung();

    QLabel* Label1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Image1 = nullptr;
    // The version of the installed package (the project's), under the picture.
    QLabel* LabelPaket = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormShow();
    void Button1Click();
};
