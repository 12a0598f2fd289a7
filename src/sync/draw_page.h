#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct ParsedDraw;

namespace DrawPage {

// Every draw on the draw-archive page follows this marker.
inline constexpr char kDrawMarker[] = "testo_arancione";
// The page ends with the end of its document, after its last draw.
inline constexpr char kPageEnd[] = "</html>";

// The page cut at every draw marker: element 0 is the page head, element k (k >= 1) the
// text after the k-th marker up to the next one (the last one carries the page's tail).
// The page lists the newest draw first. None when the page holds no marker.
std::optional<QStringList> CutIntoBlocks(const QString& page);

// Whether the page reached its end: "</html>", in any letter case, after its last draw
// marker. A download that stopped early without saying so (the connection closed before the
// end, with no length announced) lacks it, and may lack draws or hold a draw cut in half.
bool IsComplete(const QString& page);

// A page in the server's layout holding the given draws, newest first: what the seed tool,
// the tests and the benchmarks feed to the import.
QString Compose(const std::vector<ParsedDraw>& newestFirst);

}  // namespace DrawPage
