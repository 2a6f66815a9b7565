#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

// "In eigener Sache...": the request for a voluntary donation, shown modally at most once per
// run (the caller keeps that flag). The window is a plain column: the information and donation
// text of the help window (loaded on every show, in plain paragraphs over the full width), the
// P.S. below it and "Weiter ...", which closes it.
class TFTratzen : public QDialog {
    Q_OBJECT
public:
    explicit TFTratzen(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* ev) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    QTextEdit* RichEdit1 = nullptr;
    QPushButton* BWeiter = nullptr;
    QLabel* LabelPS = nullptr;
};
