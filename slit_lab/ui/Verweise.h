#pragma once
// The two addresses of the help menu: the project's home page and the developers' mail box,
// as the build was configured (SUITE_HOMEPAGE, SUITE_SUPPORT_ADDRESS). Either may be empty; its
// menu entry is then left out rather than pointing at a made-up address.

#include <string>

namespace Verweise {

// "&Homepage Orvendahl": opened in the desktop's web browser.
inline const std::string Homepage = SUITE_HOMEPAGE;
// "S&upport (e-mail an Entwickler)": a new mail in the desktop's mail program.
inline const std::string Support = std::string(SUITE_SUPPORT_ADDRESS).empty()
                                       ? std::string()
                                       : "mailto:" + std::string(SUITE_SUPPORT_ADDRESS) +
                                             "?subject=Zarvoneltik-Labor";

} // namespace Verweise
