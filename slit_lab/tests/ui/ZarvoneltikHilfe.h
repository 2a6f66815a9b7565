#pragma once
// Shared helpers of the laboratory window tests: the window on a screen of a given size, with
// German texts, a recording sound output and the recording panel stand-in installed.

#include "model/Programmzustand.h"
#include "model/Sprache.h"
#include "ui/Klangausgabe.h"
#include "panels/Panelschnittstelle.h"
#include "ui/Zarvoneltik.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TKlangprotokoll : TKlangausgabe {
    std::vector<QString> gespielt;
    std::vector<QString> schleifen;
    std::vector<int> piepe;
    void Spielen(const QString& n) override { gespielt.push_back(n); }
    void Schleife(const QString& n) override { schleifen.push_back(n); }
    void Piepen(int hz) override { piepe.push_back(hz); }
    int Anzahl(const QString& n) const {
        int z = 0;
        for (const QString& g : gespielt)
            z += g == n;
        return z;
    }
};

struct TFensterprobe {
    TKlangprotokoll klaenge;
    TPanelattrappe panels;
    std::unique_ptr<TZarvoneltik> w;
    std::vector<std::string> adressen;
    int infos = 0;

    // Without the course unless asked: the window's own behaviour, every action permitted.
    explicit TFensterprobe(int breite, int hoehe, int ppi = 96, bool zeigen = true,
                           bool kurs = false)
        : TFensterprobe(TBildschirm{breite, hoehe, ppi}, zeigen, kurs) {}
    explicit TFensterprobe(const TBildschirm& bildschirm, bool zeigen = true, bool kurs = false) {
        Sprache_laden_aus(SLIT_SOURCE_LANGUAGES "/deutsch.txt");
        Programm() = TProgrammzustand{};
        Programm().Kurs_moeglich = kurs;
        w = std::make_unique<TZarvoneltik>(bildschirm);
        w->Klaenge_setzen(&klaenge);
        w->Panels_setzen(&panels);
        w->Lab().Versuch.Zufall.seed(4711);
        // No dialog ever opens in a test: the questions answer "Abbruch", the file dialogs
        // are cancelled, addresses and the info window are recorded.
        w->Beenden_fragen = [] { return 2; };
        w->Neu_fragen = [] { return false; };
        w->Dateidialog = [](bool, const std::string&) { return std::string(); };
        w->Adresse_oeffnen = [this](const std::string& a) { adressen.push_back(a); };
        w->Info_zeigen = [this] { ++infos; };
        if (zeigen) w->show();
    }
    ~TFensterprobe() { w.reset(); }

    TLaboraufbau& lab() { return w->Lab(); }
    Tlabor& L() { return w->Lab().Labor; }

    // The component code at a picture point, as the window asks the model.
    int Bauteil(int x, int y) {
        const QRgb c = w->Laborbild().Bild().pixel(x, y);
        return L().Bauteil_unter_Maus({qRed(c), qGreen(c), qBlue(c)}, x, y);
    }
    // A picture point of that component, searched on a coarse grid from the middle outwards
    // (points well inside: the neighbours 3 pixels away belong to it too).
    std::optional<QPoint> Punkt_von(int code) {
        for (int r = 0; r < 520; r += 6)
            for (int y = std::max(10, 375 - r); y <= std::min(740, 375 + r); y += 6)
                for (int x : {525 - r, 525 + r})
                    if (x > 10 && x < 1040 && innen(code, x, y)) return QPoint(x, y);
        for (int y = 10; y < 740; y += 3)
            for (int x = 10; x < 1040; x += 3)
                if (innen(code, x, y)) return QPoint(x, y);
        return std::nullopt;
    }

private:
    bool innen(int code, int x, int y) {
        return Bauteil(x, y) == code && Bauteil(x - 3, y) == code && Bauteil(x + 3, y) == code &&
               Bauteil(x, y - 3) == code && Bauteil(x, y + 3) == code;
    }
};

// The name filters of the file dialog that `aktion` opens. The dialog is modal: it is looked
// for from the event loop it runs and cancelled; anything else modal is closed after 5 s.
inline QStringList Dateidialog_filter(QAction* aktion) {
    QStringList filter;
    int runden = 0;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            filter = d->nameFilters();
            d->reject();
        } else if (++runden > 500) {
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        }
    });
    wache.start(10);
    aktion->trigger();
    wache.stop();
    return filter;
}
