// The windows at classroom screen sizes: on a projector of 1024 x 768 every caption of the
// design window (both tabs, every property page, both kinds of superposition controls), the
// help window and the donation window is seen whole; on 800 x 600 every control can still be
// reached, inside the window or by scrolling an area that scrolls.
#include "engine/WannenObjekt.h"
#include "ui/FInfo.h"
#include "ui/FMain.h"
#include "ui/FTratzen.h"
#include "ui/Ueberlagerung.h"

#include "Testanwendung.h"
#include "tests/Beschriftungspruefung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

bool IstBedienelement(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w);
}

QString Name(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return QString::fromLatin1(w->metaObject()->className());
}

// The scroll area whose viewport is `w`, if any.
const QScrollArea* BereichMitSichtfeld(const QWidget* w) {
    auto* bereich = qobject_cast<const QScrollArea*>(w ? w->parentWidget() : nullptr);
    return bereich && bereich->viewport() == w ? bereich : nullptr;
}

// Why the contents of `bereich` cannot all be scrolled into view, or empty.
QString RollenReicht(const QScrollArea* bereich) {
    const QWidget* inhalt = bereich->widget();
    const QSize sicht = bereich->viewport()->size();
    if (inhalt->width() < inhalt->minimumSizeHint().width() ||
        inhalt->height() < inhalt->minimumSizeHint().height())
        return QStringLiteral("Inhalt zusammengedrückt");
    const int ueberX = inhalt->width() - sicht.width();
    const int ueberY = inhalt->height() - sicht.height();
    if (ueberX > 0 && (!bereich->horizontalScrollBar()->isVisibleTo(bereich) ||
                       bereich->horizontalScrollBar()->maximum() < ueberX))
        return QStringLiteral("waagrecht nicht rollbar");
    if (ueberY > 0 && (!bereich->verticalScrollBar()->isVisibleTo(bereich) ||
                       bereich->verticalScrollBar()->maximum() < ueberY))
        return QStringLiteral("senkrecht nicht rollbar");
    return {};
}

// The visible controls below `fenster` that the user cannot get at: cut off by the window or
// by a parent, or inside a scroll area that cannot scroll them into view.
QStringList Unerreichbar(const QWidget* fenster) {
    QStringList gefunden;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || !IstBedienelement(w)) continue;
        // Scroll bars of scroll areas are how the rest is reached, not controls of the window.
        QRect r = w->rect();
        const QWidget* kind = w;
        QString grund;
        while (kind != fenster && grund.isEmpty()) {
            const QWidget* eltern = kind->parentWidget();
            r.translate(kind->pos());
            if (const QScrollArea* bereich = BereichMitSichtfeld(eltern)) {
                // Anything inside the contents can be brought into the viewport.
                grund = RollenReicht(bereich);
                r = eltern->rect();
            } else if (!eltern->rect().contains(r)) {
                grund = QStringLiteral("ragt aus %1").arg(Name(eltern));
            }
            kind = eltern;
        }
        if (!grund.isEmpty()) gefunden << Name(w) + QStringLiteral(": ") + grund;
    }
    return gefunden;
}

struct TBildschirm {
    const char* name;
    QSize groesse;
};

void PrintTo(const TBildschirm& b, std::ostream* os) {
    *os << b.name;
}

class FMainBildschirm : public ::testing::TestWithParam<TBildschirm> {
protected:
    void SetUp() override {
        AppSicherstellen();
        f = std::make_unique<TFMain>();
        f->setzeBitteAnzeige([] {});
        f->resize(GetParam().groesse);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        QApplication::processEvents();
        ASSERT_EQ(f->size(), GetParam().groesse);
        pcMain = f->findChild<QTabWidget*>(QStringLiteral("PCMain"));
        seiten = f->findChild<QStackedWidget*>(QStringLiteral("PCEigenschaften"));
        ASSERT_NE(pcMain, nullptr);
        ASSERT_NE(seiten, nullptr);
    }

    // Runs `pruefen` with every property page in front, then with both kinds of
    // superposition controls (two waves; reflection), each time after the layout settled.
    void AlleAnsichten(const std::function<void(const QString&)>& pruefen) {
        pcMain->setCurrentIndex(0);
        for (int i = 0; i < seiten->count(); ++i) {
            seiten->setCurrentIndex(i);
            QApplication::processEvents();
            pruefen(seiten->currentWidget()->objectName());
        }
        pcMain->setCurrentWidget(f->ueberlagerung());
        for (const char* art : {"RBReflexionfest", "RBUeberlagerung"}) {
            f->ueberlagerung()->findChild<QRadioButton*>(QString::fromLatin1(art))->click();
            QApplication::processEvents();
            pruefen(QString::fromLatin1(art));
        }
    }

    std::unique_ptr<TFMain> f;
    QTabWidget* pcMain = nullptr;
    QStackedWidget* seiten = nullptr;
};

TEST_P(FMainBildschirm, KeineBeschriftungAbgeschnitten) {
    int ansichten = 0;
    AlleAnsichten([&](const QString& ansicht) {
        ++ansichten;
        EXPECT_EQ(AbgeschnitteneBeschriftungen(f.get()), QStringList()) << ansicht.toStdString();
    });
    EXPECT_EQ(ansichten, 7 + 2);
}

TEST_P(FMainBildschirm, AlleBedienelementeErreichbar) {
    AlleAnsichten([&](const QString& ansicht) {
        EXPECT_EQ(Unerreichbar(f.get()), QStringList()) << ansicht.toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(Groessen, FMainBildschirm,
                         ::testing::Values(TBildschirm{"Projektor1024x768", {1024, 768}},
                                           TBildschirm{"Klein800x600", {800, 600}}),
                         [](const ::testing::TestParamInfo<TBildschirm>& i) {
                             return std::string(i.param.name);
                         });

// The check itself: a control pushed out of its window is found, one in a scroll area that
// can reach it is not.
TEST(Erreichbarkeit, FindetHerausragendeUndRollbare) {
    AppSicherstellen();
    QWidget fenster;
    fenster.resize(200, 100);
    auto* draussen = new QLineEdit(&fenster);
    draussen->setObjectName(QStringLiteral("draussen"));
    draussen->setGeometry(150, 10, 100, 20);
    auto* bereich = new QScrollArea(&fenster);
    bereich->setGeometry(0, 40, 120, 60);
    auto* inhalt = new QWidget;
    inhalt->setMinimumSize(300, 50);
    auto* weit = new QLineEdit(inhalt);
    weit->setObjectName(QStringLiteral("weit"));
    weit->setGeometry(250, 5, 40, 20);
    bereich->setWidget(inhalt);
    bereich->setWidgetResizable(true);
    // The same once more, but the area may not scroll sideways.
    auto* starr = new QScrollArea(&fenster);
    starr->setGeometry(125, 40, 70, 60);
    starr->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* starrInhalt = new QWidget;
    starrInhalt->setMinimumSize(300, 20);
    auto* weg = new QLineEdit(starrInhalt);
    weg->setObjectName(QStringLiteral("weg"));
    weg->setGeometry(250, 0, 40, 20);
    starr->setWidget(starrInhalt);
    starr->setWidgetResizable(true);
    fenster.show();
    QApplication::processEvents();
    QStringList erwartet{QStringLiteral("draussen: ragt aus QWidget"),
                         QStringLiteral("weg: waagrecht nicht rollbar")};
    QStringList gefunden = Unerreichbar(&fenster);
    gefunden.sort();
    EXPECT_EQ(gefunden, erwartet);
}

// The help window and the donation window at the size they open with.
TEST(KleineFenster, KeineBeschriftungAbgeschnittenUndAllesErreichbar) {
    AppSicherstellen();
    TFInfo info;
    TFTratzen tratzen;
    const std::pair<QWidget*, QSize> fenster[] = {{&info, {530, 465}}, {&tratzen, {493, 419}}};
    for (auto [w, groesse] : fenster) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        EXPECT_EQ(w->size(), groesse) << w->objectName().toStdString();
        EXPECT_EQ(AbgeschnitteneBeschriftungen(w), QStringList()) << w->objectName().toStdString();
        EXPECT_EQ(Unerreichbar(w), QStringList()) << w->objectName().toStdString();
    }
    // The help text in the window as well.
    QTest::mouseClick(info.findChild<QAbstractButton*>(QStringLiteral("BHilfe")), Qt::LeftButton);
    EXPECT_EQ(AbgeschnitteneBeschriftungen(&info), QStringList());
    EXPECT_EQ(Unerreichbar(&info), QStringList());
}

} // namespace
