#pragma once
// Constant tables and physical constants of the laser double slit.

#include "model/Typen.h"

#include <array>

namespace laser {

inline constexpr int StufeMin = 1;
inline constexpr int StufeMax = 17;
inline constexpr int VerstaerkungMin = 1;
inline constexpr int VerstaerkungMax = 6;

// Planck constant times speed of light, h*c in J*m: energy of one photon is h*c / lambda.
inline constexpr double PlanckMalLicht = 1.986438519e-25;
// The watt and electronvolt texts of the particle levels use these rounded values.
inline constexpr double PlanckJs = 6.6261e-34;           // J*s
inline constexpr double PlanckEVs = 4.1357e-15;          // eV*s
inline constexpr double Lichtgeschwindigkeit = 2.9979e8; // m/s

// The 17 intensity levels from one particle per second (1) up to one watt (17). Index 0 is an
// empty record so that Intensitaeten[Stufe] reads as in the level numbering.
extern const std::array<TIntDef, StufeMax + 1> Intensitaeten;

} // namespace laser
