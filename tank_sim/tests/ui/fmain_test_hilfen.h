/*
 * Each test gets a fresh TFMain in SetUp, and TearDown destroys it. The callbacks are installed
 * before the window is shown. Message boxes are appended to meldungen and answered with antwortOk.
 * File choices are logged in ablauf and letzterVorschlag and answered with gewaehlt. A test
 * therefore sets antwortOk or gewaehlt before the action that asks. Lattice points become view
 * pixels through the simulation's PixelX and PixelY, so the mouse helpers address objects by
 * lattice coordinates.
 */
#pragma once
// Shared set-up of the design-window tests: one application object, a shown TFMain whose
// message boxes, file dialogs and donation window are recorded instead of shown, and
// helpers that press, drag and release the mouse on the design view at lattice points.

#include "engine/Simulation.h"
#include "ui/FMain.h"

#include "Testanwendung.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// One message the window asked to show, with the flag it passed alongside.
struct TAufgezeichneteMeldung {
    QString titel, text;
    bool mitAbbrechen;
};

class FMainTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AppSicherstellen(); }

    void SetUp() override {
        f = std::make_unique<TFMain>();
        f->setzeMeldung([this](const QString& titel, const QString& text, bool mitAbbrechen) {
            meldungen.push_back({titel, text, mitAbbrechen});
            return antwortOk;
        });
        f->setzeDateiwahl([this](bool speichern, const QString& vorschlag) {
            ablauf.push_back(speichern ? "speichern-dialog" : "oeffnen-dialog");
            letzterVorschlag = vorschlag;
            return gewaehlt;
        });
        f->setzeBitteAnzeige([this] { ablauf.push_back("bitte"); });
        // The size is fixed before show, so every test lays out and grabs the same window
        // geometry.
        f->resize(1180, 800);
        f->show();
        // ASSERT inside SetUp ends the test before its body runs if the window never becomes
        // exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        QApplication::processEvents();
    }

    void TearDown() override { f.reset(); }

    TSimulation& sim() { return f->simulation(); }
    QWidget* ansicht() { return f->entwurfsansicht(); }
    QPoint pixel(int gx, int gy) { return {sim().PixelX(gx), sim().PixelY(gy)}; }

    // A missing child records a failure naming the object but still returns nullptr.
    template <class T> T* kind(const char* name) {
        T* w = f->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void knopf(const char* name) { kind<QAbstractButton>(name)->click(); }
    // Only sets the text without pressing Return; the value is read when a page button or check
    // box applies the page.
    void eingeben(const char* feld, const QString& text) { kind<QLineEdit>(feld)->setText(text); }

    void druecken(QPoint p) { QTest::mousePress(ansicht(), Qt::LeftButton, Qt::NoModifier, p); }
    // The event is built by hand so that buttons() reports knoepfe, the buttons held during the
    // move, while button() is NoButton as for any move.
    void bewegen(QPoint p, Qt::MouseButtons knoepfe = Qt::LeftButton) {
        QMouseEvent ev(QEvent::MouseMove, QPointF(p), QPointF(ansicht()->mapToGlobal(p)),
                       Qt::NoButton, knoepfe, Qt::NoModifier);
        QApplication::sendEvent(ansicht(), &ev);
    }
    void loslassen(QPoint p) { QTest::mouseRelease(ansicht(), Qt::LeftButton, Qt::NoModifier, p); }
    // Press at a, drag in single pixel steps to b, release there.
    void ziehen(QPoint a, QPoint b) {
        druecken(a);
        QPoint p = a;
        while (p != b) {
            p.rx() += (b.x() > p.x()) - (b.x() < p.x());
            p.ry() += (b.y() > p.y()) - (b.y() < p.y());
            bewegen(p);
        }
        loslassen(b);
    }
    // Placement: the button, then press-drag-release from lattice point a to b.
    void platzieren(const char* knopfname, int ax, int ay, int bx, int by) {
        knopf(knopfname);
        ziehen(pixel(ax, ay), pixel(bx, by));
    }
    // True while any placement tool button is still checked.
    bool irgendeinPlatzierknopfGedrueckt() {
        for (const char* n : {"SBPunktfErregersetzen", "SBVertGittersetzen", "SBHorGittersetzen",
                              "SBParallelErrsetzen", "SBGeradenSchnittsetzen",
                              "SBVerstaerkungszonesetzen", "SBBeobPunktsetzen"})
            if (kind<QToolButton>(n)->isChecked()) return true;
        return false;
    }

    std::unique_ptr<TFMain> f;
    std::vector<TAufgezeichneteMeldung> meldungen;
    std::vector<std::string> ablauf;
    QString gewaehlt;
    QString letzterVorschlag;
    bool antwortOk = true;
};
