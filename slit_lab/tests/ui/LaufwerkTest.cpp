// The reward's drive tray: without a drive nothing happens and nothing is reported.

#include "ui/Laufwerk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(Laufwerk, WithoutADriveTheRequestIsDroppedQuietly) {
    const std::string datei = testing::TempDir() + "kein_laufwerk";
    std::FILE* f = std::fopen(datei.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const char* const geraete[] = {"/nicht/vorhanden", "/dev/null", datei.c_str(), "", nullptr};
    for (const char* geraet : geraete) {
        SCOPED_TRACE(geraet ? geraet : "(null)");
        EXPECT_FALSE(Laufwerk_schalten(true, geraet));
        EXPECT_FALSE(Laufwerk_schalten(false, geraet));
    }
    std::remove(datei.c_str());
}

} // namespace
