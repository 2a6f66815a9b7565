#pragma once
// Button pictures of the main window, drawn by our own code.
//
// The laser button has four states: off, pressed, on (latched) and disabled; the two
// intensity buttons an enabled and a disabled picture each.

#include <QIcon>
#include <QImage>

namespace Glyphen {

enum class LaserZustand { Aus, Gedrueckt, Ein, Gesperrt };

// Size of the laser glyph and of the intensity glyphs in pixels.
// The laser picture keeps a blank margin on its left, the gap to the button text before it.
inline constexpr int LaserRand = 10;
inline constexpr int LaserBreite = 56 + LaserRand;
inline constexpr int LaserHoehe = 24;
inline constexpr int PfeilBreite = 40;
inline constexpr int PfeilHoehe = 30;

QImage Laser(LaserZustand zustand);
// Arrow down (erniedrigen) or up (erhoehen); gesperrt gives the grey disabled picture.
QImage Pfeil(bool hoch, bool gesperrt);

// Icons that hold all pictures of a button for Qt's icon modes and states.
// The laser button shows "pressed" only while the mouse (or the space key) holds it down, and
// Qt has no icon mode for that: the button swaps to LaserIcon(true) on pressed() and back on
// released(). The Active mode (a button with the keyboard focus, as after every click) shows
// the same pictures as Normal.
QIcon LaserIcon(bool gedrueckt = false);
QIcon PfeilIcon(bool hoch);

} // namespace Glyphen
