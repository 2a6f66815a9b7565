#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

// "In eigener Sache...": the request for a voluntary donation, shown modally at most once per
// run (the caller keeps that flag). On every show it loads the information and donation text
// of the help window. "Weiter ..." closes it.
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
