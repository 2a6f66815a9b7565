#pragma once
// The projection demonstration "Demonstration zur Wirkungsweise von d3_nach_d2": a small modal
// window over the laboratory with two scroll bars for the two distances of the perspective
// projection, d0 (eye to picture plane, Labor.Augabstand) and d (picture plane to the scene
// origin, Labor.Leinwandabstand, which acts as a zoom). Every move projects and draws the
// laboratory again at once. The sketch at the left shows what the two distances are. "OK" puts
// the eye back to the standard depth 5000 and keeps the zoom.
//
// It is opened with "*" or Alt+F from the laboratory window, has no course bookkeeping and no
// numbered language texts (its few words are German, or English from the program's catalogue). Opening it closes the device panels (Panels_schliessen, set by the laboratory
// window); after every redraw it calls Neu_gezeichnet so the laboratory window shows the new
// picture.

#include <QDialog>
#include <QImage>
#include <QPoint>

#include <functional>

class QLabel;
class QPushButton;
class QScrollBar;
class TLaboraufbau;

class TFormFeinheiten : public QDialog {
    Q_OBJECT
public:
    // anker: the laboratory's panel anchor (its top right corner goes there); ppi: the
    // laboratory's screen (fonts are corrected off 96 ppi), both as the laboratory window has
    // them for the screen it was laid out for.
    TFormFeinheiten(TLaboraufbau& aufbau, QPoint anker, int ppi, QWidget* eltern = nullptr);

    // Closes the source, aperture, lamp and screen panels (only one window is in front).
    std::function<void()> Panels_schliessen;
    // The lab picture has been drawn again.
    std::function<void()> Neu_gezeichnet;

    // The standard eye distance "OK" returns to.
    static constexpr int Standard_Augabstand = 5000;

    // Window size and place of the form design.
    static constexpr int Breite = 333;
    static constexpr int Hoehe = 135;

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label_augeLeinwand;
    QScrollBar* ScrollBar_AugeLeinwand;
    QLabel* Label2;
    QLabel* Label_leinwandUrsprung;
    QScrollBar* ScrollBar_LeinwandUrsprung;
    QPushButton* BitBtn1;

    // Handlers, public so the laboratory and the tests can run them as the platform would.
    void FormActivate();
    void ScrollBar_AugeLeinwandChange();
    void ScrollBar_LeinwandUrsprungChange();
    void BitBtn1Click();

    // The sketch of eye, picture plane and scene (width x height in pixels).
    static QImage Skizze(int breite, int hoehe);

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void FormCreate(QPoint anker, int ppi);
    // Projection and picture after a change of d0 or d.
    void Neu_zeichnen();

    TLaboraufbau& A;
};
