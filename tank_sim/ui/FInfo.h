#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;

// "Hilfe, Information, ...": the help and information window. The information view is a still
// picture: the information text is laid out in RichEdit1 over the area of Image1, photographed
// into Image1 at the first tick of Timer1, and the logo is put on top at (250, 120). "Hilfe zum
// Programm anzeigen" shows the help text in RichEdit1 instead. RichEdit1 is read-only and
// swallows every key press.
class TFInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFInfo(QWidget* parent = nullptr);

    // Rich texts (HTML) held in the program: the information and donation text laid out for
    // the information picture (TBitteText; the donation window shows the same sentences plain)
    // and the help text.
    static QString BitteText();
    static QString HilfeText();

    // Whether the composed information picture is showing (false while the help text or the
    // not yet photographed information text is shown).
    bool informationSichtbar() const;

public slots:
    void BInformationClick();
    void BHilfeClick();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void Anordnen();

    QLabel* Titel = nullptr;
    // The version of the installed package (the project's), small, in the top right corner.
    QLabel* Paket = nullptr;
    QLabel* Image1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QPushButton* BInformation = nullptr;
    QPushButton* BHilfe = nullptr;
    QPushButton* BClose = nullptr;
    QTimer* Timer1 = nullptr;
    bool HilfeAngezeigt = false;
};
