#include "engine/Simulation.h"

#include <gtest/gtest.h>

TEST(Simulation, KonstruktionSetztVorgaben) {
    TSimulation s;
    EXPECT_EQ(s.Daempfungsrand, 20);
    EXPECT_FLOAT_EQ(s.Daempfungsfaktor, 0.95f);
    EXPECT_FLOAT_EQ(s.dt, 0.1f);
    EXPECT_EQ(s.Griffgroesse, 6);
}
