// The layers of the laboratory's sources: model (no Qt) below course and drawing, those below
// the device panels, the panels below the windows. A lower layer never includes a higher one;
// in particular a device panel reaches the laboratory window only through the interfaces it is
// handed (TTastenweiterleitung for its keys, TPanelschnittstelle the other way round), never
// through the window's own header.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path Quellen = fs::path(SLIT_SOURCE_LANGUAGES).parent_path();

// Every project include ("folder/File.h") of the sources of one folder, as "file: include".
std::vector<std::string> Fremde_Includes(const std::string& ordner,
                                         const std::vector<std::string>& erlaubt) {
    std::vector<std::string> fremd;
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& e : fs::directory_iterator(Quellen / ordner)) {
        const std::string endung = e.path().extension().string();
        if (endung != ".h" && endung != ".cpp") continue;
        std::ifstream datei(e.path());
        std::string zeile;
        while (std::getline(datei, zeile)) {
            std::smatch m;
            if (!std::regex_search(zeile, m, include)) continue;
            const std::string ziel = m[1];
            bool gut = false;
            for (const std::string& a : erlaubt)
                gut = gut || ziel.rfind(a, 0) == 0;
            if (!gut) fremd.push_back(e.path().filename().string() + ": " + ziel);
        }
    }
    return fremd;
}

TEST(Schichten, KeineSchichtSiehtNachOben) {
    const struct {
        const char* ordner;
        std::vector<std::string> erlaubt;
    } schichten[] = {
        {"model", {"model/", "gemeinsam/Textmarke.h"}},
        {"course", {"course/", "model/", "gemeinsam/Textmarke.h"}},
        {"drawing", {"drawing/", "model/"}},
        {"panels", {"panels/", "course/", "drawing/", "model/"}},
    };
    for (const auto& s : schichten) {
        SCOPED_TRACE(s.ordner);
        ASSERT_TRUE(fs::is_directory(Quellen / s.ordner)) << (Quellen / s.ordner);
        EXPECT_EQ(Fremde_Includes(s.ordner, s.erlaubt), std::vector<std::string>{});
    }
}

} // namespace
