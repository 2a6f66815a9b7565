// Layout helpers: where a framed window stands when it is centred on the desktop.

#include "ui/Gestaltung.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Gestaltung, ZentrierteLageMitRahmen) {
    struct TFall {
        QRect frei;
        QSize innen;
        QMargins rahmen; // left, top, right, bottom
        QPoint ecke;     // expected top-left corner of the client area
    };
    const TFall faelle[] = {
        // Parameter dialog on 1024 x 768 with a title bar of 20 and borders of 1: the frame
        // 785 x 562 starts at ((1024 - 785) / 2, (768 - 562) / 2) = (119, 103).
        {{0, 0, 1024, 768}, {783, 541}, {1, 20, 1, 1}, {120, 123}},
        // No window manager: no frame, the client area itself in the middle.
        {{0, 0, 1024, 768}, {783, 541}, {}, {120, 113}},
        {{0, 0, 1600, 1000}, {783, 541}, {1, 20, 1, 1}, {408, 239}},
        // A panel above the free area; start window 600 x 464 with a frame of 4 and 24.
        {{0, 30, 1280, 994}, {600, 464}, {4, 24, 4, 4}, {340, 305}},
        // Wider than the free area: the frame starts at its left edge, the title stays in reach.
        {{0, 0, 800, 600}, {844, 465}, {1, 20, 1, 1}, {1, 77}},
        {{100, 50, 800, 400}, {844, 465}, {1, 20, 1, 1}, {101, 70}},
    };
    for (const TFall& f : faelle) {
        const QRect lage = Gestaltung::ZentrierteLage(f.frei, f.innen, f.rahmen);
        EXPECT_EQ(lage.size(), f.innen);
        EXPECT_EQ(lage.topLeft(), f.ecke) << f.frei.width() << "x" << f.frei.height();
        // Where there is room, the framed window is centred to the pixel (halves truncated).
        const QRect aussen = lage.marginsAdded(f.rahmen);
        if (aussen.width() <= f.frei.width()) {
            EXPECT_LE(std::abs((aussen.left() - f.frei.left()) - (f.frei.right() - aussen.right())),
                      1);
        } else {
            EXPECT_EQ(aussen.left(), f.frei.left());
        }
        if (aussen.height() <= f.frei.height()) {
            EXPECT_LE(std::abs((aussen.top() - f.frei.top()) - (f.frei.bottom() - aussen.bottom())),
                      1);
        } else {
            EXPECT_EQ(aussen.top(), f.frei.top());
        }
    }
}

} // namespace
