// Pages of the course: filled in by their chapter.

#include "course/Kurs.h"

std::span<const TKursseite> Seiten_Labor_a() {
    return {};
}
