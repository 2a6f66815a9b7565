#pragma once
// The two addresses of the help menu: the project's home page and the developers' mail box.
// They are kept here and nowhere else; a distribution that has its own pages changes them here.

namespace Verweise {

// "&Homepage Orvendahl": opened in the desktop's web browser.
inline constexpr const char* Homepage = "https://example.org/orvendahl/zarvoneltik/";
// "S&upport (e-mail an Entwickler)": a new mail in the desktop's mail program.
inline constexpr const char* Support = "mailto:support@example.org?subject=Zarvoneltik-Labor";

} // namespace Verweise
