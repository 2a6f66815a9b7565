#include "model/Konstanten.h"

#include <gtest/gtest.h>

using namespace laser;

TEST(Konstanten, SiebzehnStufen) {
    EXPECT_EQ(Intensitaeten[17].Name, "EinWatt");
}
