#pragma once

#include "engine/Messreihen.h"
#include "files/SzenarioAbschnitt.h"
#include "scene/Szene.h"
#include "scene/SzenenAufbau.h"
#include "scene/SzenenRenderer.h"
#include "ui/Simu3dAnbindung.h"

#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QTimer>
#include <QVector3D>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class TFInfo;
class TFMesspunkte;
class TFSimu3d;
class TSimulation;

// The viewer of the 3D window: draws the window's scene and hands mouse presses and drags to
// the window. `paintGL` only draws; the simulation is advanced by the window's frame event.
class TSzenenViewer : public QOpenGLWidget {
    Q_OBJECT
public:
    TSzenenViewer(TFSimu3d& fenster, TSzene& szene, QWidget* parent = nullptr);
    ~TSzenenViewer() override;

    // Frames per second over the last half second or more of swapped frames.
    double BilderProSekunde() const { return Fps; }
    // Why OpenGL could not be used (empty when it could).
    const QString& Fehler() const { return FehlerText; }

signals:
    void BildGezeigt();

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void Aufraeumen();
    void BildZaehlen();

    TFSimu3d& Fenster;
    TSzene& Szene;
    TSzenenRenderer Renderer;
    QString FehlerText;
    QElapsedTimer Uhr;
    int Bilder = 0;
    double Fps = 0.0;
    bool Gezeichnet = false;
};

// One saved camera position: camera position, direction, up vector and light position.
struct TKameraPosition {
    QVector3D c, cd, cu, l;
};

// "Simulation (3D)": runs the design window's simulation and shows the water surface as a lit,
// coloured height field with barrier blocks, profile lines, observation-point markers and wave
// paths; start/stop/reset, time-lapse, rain, camera ride, mouse camera, saved camera positions
// and the start view, colour and height modes with a legend, and the surrounding box.
// The controls stand in a column left of the viewer that scrolls when the window is too low.
//
// The frame event (`Bildereignis`) runs while the cadencer is on: after each shown frame
// (QOpenGLWidget::frameSwapped) the next one is scheduled at once; a watchdog keeps it going
// while the viewer is hidden or covered. One frame event takes at most one `Schritt`.
class TFSimu3d : public QWidget, public TSimu3dAnbindung {
    Q_OBJECT
public:
    explicit TFSimu3d(TSimulation& simulation, QWidget* parent = nullptr);
    ~TFSimu3d() override;

    // --- TSimu3dAnbindung
    void Zeigen(TSimulation& simulation) override;
    void Verbergen() override;
    bool Laeuft() const override;
    void Anhalten() override;
    void Fortsetzen() override;
    void SamplingBereichSetzen() override;
    void HoehenfeldInitialisieren() override;
    void BlendenAufbauen() override;
    void NeuesSzenario() override;
    void TitelSetzen(const QString& dateiname) override;
    TSzenarioAbschnitt* AnzeigeAbschnitt() override;

    // The window "Zum Entwurfsfenster" brings to front (not owned).
    void setzeEntwurfsfenster(QWidget* fenster) { Entwurfsfenster = fenster; }
    // The help window "Hilfe, Tipps ..." shows with its help text (not owned).
    void setzeInfo(TFInfo* info) { Info = info; }
    // Replaces what "Hilfe, Tipps ..." does (tests record the call).
    void setzeHilfeAnzeige(std::function<void()> anzeige) { HilfeAnzeige = std::move(anzeige); }
    // Notes to the user (titel is the box caption, "Bemerkung:"). By default a box that does
    // not block, since a note may come from a frame event; tests record the call instead.
    using TMeldung = std::function<void(const QString& titel, const QString& text)>;
    void setzeMeldung(TMeldung meldung) { Meldung = std::move(meldung); }
    // "Bild speichern ...": the PNG file dialog (default: BildDateiWaehlen); tests hand in
    // their own.
    void setzeBildwahl(std::function<QString(const QString& vorschlag)> wahl) {
        Bildwahl = std::move(wahl);
    }
    // What the viewer shows, at its size, read back from its framebuffer.
    QImage bild() const;
    // The samples of the observation points, one per simulation step, for "Messpunkte".
    const TMessreihen& messreihen() const { return Messreihen; }
    // The window "Messpunkte ..." shows (created on first use).
    TFMesspunkte* messpunkte();

    // One frame event: camera ride step, one simulation step unless stopped, rebuild of the
    // surface and overlays (every 20th step in time-lapse, every second during a ride), time
    // label, FPS caption every 30 steps. A step the simulation refuses (exact mode with more
    // to compute than it allows) halts the simulation with a note.
    void Bildereignis();

    // Mouse in the viewer (pixel positions); the wheel anywhere in the window.
    void ViewerMausGedrueckt(Qt::MouseButton taste, int x, int y);
    void ViewerMausBewegt(Qt::MouseButtons tasten, int x, int y);
    void MausradGedreht(int delta, bool linkeTaste);

    // --- state for tests and the display section
    TSimulation& simulation() const { return *Simulation; }
    TSzene& szene() { return Szene; }
    const THoehenfeldAnzeige& anzeige() const { return Anzeige; }
    const TSzenenAbbildung& abbildung() const { return Abbildung; }
    bool gestoppt() const { return Gestoppt; }
    bool kadenzerAn() const { return KadenzerAn; }
    float kamerazeit() const { return Kamerazeit; }
    const std::vector<TKameraPosition>& kamerapositionen() const { return Kamerapositionen; }
    QStringList kamerapositionsnamen() const;
    int gewaehlteKameraposition() const;
    QImage farbskala() const;
    TSzenenViewer* viewer() const { return GLSceneViewer1; }
    // The scrolling area that holds the control column, and the column itself.
    QScrollArea* steuerungsbereich() const { return SteuerungsBereich; }
    QWidget* steuerung() const { return Steuerung; }

    // The caption the window starts with (the FPS are added to it while it runs).
    static QString Tipptext();

    // Controls (names of the form design).
    QPushButton* BEntwurfsfenster = nullptr;
    QPushButton* BBStart = nullptr;
    QPushButton* BBStop = nullptr;
    QPushButton* BReset = nullptr;
    QCheckBox* CBKamerafahrt = nullptr;
    QCheckBox* CBBox = nullptr;
    QCheckBox* CBZeitraffer = nullptr;
    QCheckBox* CBRegen = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* LBKamPos = nullptr;
    QPushButton* BKamPosNeu = nullptr;
    QPushButton* BKamposLoeschen = nullptr;
    // Back to the camera and light of a new window.
    QPushButton* BStartansicht = nullptr;
    QGroupBox* GBFarbe = nullptr;
    QRadioButton* RBBlau = nullptr;
    QRadioButton* RBAuslenkung = nullptr;
    QRadioButton* RBAmplitude = nullptr;
    QGroupBox* GBZ = nullptr;
    QRadioButton* RBZNull = nullptr;
    QRadioButton* RBZAuslenkung = nullptr;
    QRadioButton* RBZAmplitude = nullptr;
    QPushButton* BHilfe = nullptr;
    QPushButton* BBildSpeichern = nullptr;
    QPushButton* BMesspunkte = nullptr;
    QLabel* PBFarbskala = nullptr;
    QSlider* TBFarbskala = nullptr;

public slots:
    void BBStartClick();
    void BBStopClick();
    void BResetClick();
    void BEntwurfsfensterClick();
    void BHilfeClick();
    void CBKamerafahrtClick();
    void CBBoxClick();
    void BKamPosNeuClick();
    void BKamposLoeschenClick();
    void BStartansichtClick();
    void LBKamPosClick(int zeile);
    void RBFarbeClick();
    void RBZClick();
    void TBFarbskalaChange(int position);
    void BBildSpeichernClick();
    void BMesspunkteClick();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    class TAnzeige;

    void Anordnen();
    void Beschreiben();
    // Width of the control column's area, with or without room for its scroll bar.
    int Spaltenbereichbreite(bool mitRollbalken) const;
    void Takt();
    void BildGezeigt();
    void KadenzerSetzen(bool an);
    void StartSichtbar(bool start);
    void FlaecheAuffrischen();
    void OverlaysAuffrischen();
    void Kamerafahrt();
    void FarbskalaZeichnen();
    // The scale the track bar stands for: that of the colour mode, none for blue.
    float* SchieberSkala();
    // Puts the track bar on the colour mode's scale (100 = scale 1); blue leaves it as it is.
    void SchieberAusSkala();
    void ZeitAnzeigen();
    void KamerapositionenLeeren();
    void KamerapositionenBenennen();
    void KamerapositionHinzufuegen(const QString& name, const TKameraPosition& k);
    void Melden(const QString& titel, const QString& text);
    TAnzeigeDaten AnzeigeAktuell() const;
    void AnzeigeSetzen(const TAnzeigeDaten& d);

    TSimulation* Simulation;
    TSzene Szene;
    TSzenenAbbildung Abbildung;
    THoehenfeldAnzeige Anzeige;
    TSzenenViewer* GLSceneViewer1 = nullptr;
    QScrollArea* SteuerungsBereich = nullptr;
    QWidget* Steuerung = nullptr;
    std::unique_ptr<TAnzeige> Anzeigeabschnitt;

    bool Gestoppt = true;
    bool KadenzerAn = false;
    bool BildAusstehend = false;
    bool FarbeWirdGesetzt = false;
    QTimer Kadenzer;
    int LinksX = 0, LinksY = 0, RechtsX = 0, RechtsY = 0;
    float Kamerazeit = 0.0f;
    std::vector<TKameraPosition> Kamerapositionen;

    QWidget* Entwurfsfenster = nullptr;
    TFInfo* Info = nullptr;
    std::function<void()> HilfeAnzeige;
    TMeldung Meldung;
    std::function<QString(const QString&)> Bildwahl;
    QString Dateiname; // scenario file name shown in the caption, for the picture's name
    TMessreihen Messreihen;
    std::unique_ptr<TFMesspunkte> Messpunkte;
    bool MesspunktePlatziert = false;
};
