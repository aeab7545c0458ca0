/*
 * Builds both pictures as SVG strings and leaves the writing of files to the caller. The contact
 * sheet sets out a grid of thumbnails and draws the cards of each from the lowest layer up; the
 * rate plot maps levels and rates to pixels and draws bands, grid lines and points in that order.
 * SVG paints later elements over earlier ones, so in both the order of appending decides what is
 * seen on top.
 */
#include "pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "schedule.h"
#include "table/rules/obstacles.h"

namespace levels {
namespace {

using namespace table;

constexpr int PER_ROW = 10;
constexpr double CELL_W = 6;
constexpr double CELL_H = 8.5;
// Room for 18 columns with a margin of 7 on either side: 18 * 6 + 14 = 122.
constexpr double THUMB_W = 18 * CELL_W + 14;
// Room for 12 rows, 7 above them and 17 below, where the caption stands: 12 * 8.5 + 24 = 126.
constexpr double THUMB_H = 12 * CELL_H + 24;
constexpr std::array<const char*, 6> LAYER_FILLS{"#f4efe4", "#e2d6bd", "#cbb894", "#b0976c", "#8f7550", "#6e5638"};
constexpr std::array<const char*, 3> DIFFICULTY_COLOURS{"#3a8f3a", "#d08a1a", "#c0392b"};

// Covers what text between tags needs. Quotes stay as they are, so the result does not belong
// inside an attribute.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// The first match wins. An empty string means there is nothing to mark, and the caller then draws
// no text.
const char* ObstacleLetter(StateCard s) {
    if (rules::IsLock(s)) return "L";
    if (rules::IsKey(s)) return "K";
    if (s == StateCard::Bandage) return "+";
    if (s == StateCard::Liana) return "V";
    if (s == StateCard::Machete) return "M";
    if (rules::StageKindOf(s) == rules::StageKind::Branch) return "B";
    if (rules::StageKindOf(s) == rules::StageKind::Chain) return "C";
    return "";
}

}  // namespace

std::string ContactSheet(const std::vector<LevelObject>& levels, int first, const std::string& title) {
    // Rounds up, so a row that is only partly filled still gets its height: 50 levels need 5 rows,
    // 51 need 6.
    const int rows = (static_cast<int>(levels.size()) + PER_ROW - 1) / PER_ROW;
    const double width = PER_ROW * THUMB_W + 20;
    const double height = rows * THUMB_H + 50;
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"#40624a\"/>\n"
        "<text x=\"12\" y=\"30\" font-family=\"sans-serif\" font-size=\"20\" fill=\"#fff\">{2}</text>\n",
        width, height, Escape(title));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelObject& level = levels[i];
        const std::size_t row = i / PER_ROW;
        const double x0 = 10 + static_cast<double>(i % PER_ROW) * THUMB_W;
        const double y0 = 45 + static_cast<double>(row) * THUMB_H;
        svg += fmt::format("<g transform=\"translate({},{})\">\n", x0, y0);
        svg += fmt::format("<rect x=\"2\" y=\"2\" width=\"{}\" height=\"{}\" rx=\"4\" fill=\"#2f4a37\"/>\n",
                           THUMB_W - 4, THUMB_H - 4);
        // Pointers into `level.cards`, which stays unchanged while they are in use.
        std::vector<const ItemCard*> grid;
        for (const ItemCard& c : level.cards) {
            if (c.OnGrid()) grid.push_back(&c);
        }
        // Higher cards must come later to cover the lower ones. The stable sort keeps cards of one
        // layer in the order of the level.
        std::ranges::stable_sort(grid, {}, &ItemCard::layer);
        for (const ItemCard* c : grid) {
            // A card's row and column name its upper left cell, and it spans two cells each way.
            // Column 3 starts at 7 + 2 * 6 = 19 and is drawn 11 wide, one less than two columns,
            // which leaves a gap to its neighbour.
            const double x = 7 + (Number(c->column) - 1) * CELL_W;
            const double y = 7 + (Number(c->row) - 1) * CELL_H;
            // Layers above the sixth share the darkest fill; without the clamp they would index
            // past the array.
            const char* fill = LAYER_FILLS[static_cast<std::size_t>(std::clamp(c->layer - 1, 0, 5))];
            if (c->type == TypeCard::Blue) fill = "#7fb6e6";
            const char* stroke = IsFairy(c->under) ? "#f2b705" : "#33261a";
            const double strokeWidth = IsFairy(c->under) ? 1.6 : 0.5;
            svg += fmt::format(
                "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" rx=\"1.5\" fill=\"{}\" "
                "stroke=\"{}\" stroke-width=\"{}\"/>\n",
                x, y, 2 * CELL_W - 1, 2 * CELL_H - 1, fill, stroke, strokeWidth);
            if (const std::string letter = ObstacleLetter(c->state); !letter.empty()) {
                svg += fmt::format(
                    "<text x=\"{:.1f}\" y=\"{:.1f}\" font-family=\"sans-serif\" font-size=\"8\" font-weight=\"bold\" "
                    "fill=\"#8b1a1a\" text-anchor=\"middle\">{}</text>\n",
                    x + CELL_W, y + CELL_H + 3, letter);
            }
        }
        // Keeps the part before the first colon. Without a colon `find` gives `npos`, and the
        // whole description is used.
        const std::string shape = level.description.substr(0, level.description.find(':'));
        svg += fmt::format(
            "<text x=\"6\" y=\"{:.1f}\" font-family=\"sans-serif\" font-size=\"10\" fill=\"#fff\">{} {}</text>\n",
            THUMB_H - 7, first + static_cast<int>(i), Escape(shape));
        svg += "</g>\n";
    }
    return svg + "</svg>\n";
}

std::string RatePlot(const std::vector<RatePoint>& points, const std::string& title) {
    constexpr double W = 1000;
    constexpr double H = 420;
    constexpr double LEFT = 50;
    constexpr double TOP = 40;
    constexpr double PLOT_W = W - LEFT - 20;
    constexpr double PLOT_H = H - TOP - 40;
    // The half step puts each point in the middle of its level's slot, so the line for level 50,
    // at x = 143, runs between the points of levels 50 and 51.
    const auto px = [&](int level) { return LEFT + PLOT_W * (level - 0.5) / LEVEL_COUNT; };
    // SVG counts y downwards, so the rate is turned over: 100 % lies at y = 40, 50 % at 210 and 0
    // % at 380.
    const auto py = [&](double rate) { return TOP + PLOT_H * (1 - rate / 100); };
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
        "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n"
        "<text x=\"{2}\" y=\"24\" font-family=\"sans-serif\" font-size=\"16\">{3}</text>\n",
        W, H, LEFT, Escape(title));
    // Levels 100, 101 and 102 stand for difficulties 1, 2 and 3, as they leave the remainders 1, 2
    // and 0 when divided by 3. A change to the cycle in `Difficulty` has to be followed here.
    for (int d = 1; d <= 3; ++d) {
        // Each band spans the width, a stripe in its difficulty's colour.
        const Band band = BandFor(d == 1 ? 100 : d == 2 ? 101 : 102);
        // The upper edge comes from the high end of the band. For 70 to 95 that is y = 57, with a
        // height of 142 - 57 = 85. Neighbouring bands overlap, and the low opacity lets both show.
        svg += fmt::format(
            "<rect x=\"{}\" y=\"{:.1f}\" width=\"{}\" height=\"{:.1f}\" fill=\"{}\" fill-opacity=\"0.08\"/>\n", LEFT,
            py(band.high), PLOT_W, py(band.low) - py(band.high), DIFFICULTY_COLOURS[static_cast<std::size_t>(d - 1)]);
    }
    for (int r = 0; r <= 100; r += 10) {
        svg += fmt::format(
            "<line x1=\"{}\" x2=\"{}\" y1=\"{:.1f}\" y2=\"{:.1f}\" stroke=\"#ddd\"/><text x=\"{}\" y=\"{:.1f}\" "
            "font-family=\"sans-serif\" font-size=\"10\" text-anchor=\"end\">{}%</text>\n",
            LEFT, LEFT + PLOT_W, py(r), py(r), LEFT - 4, py(r) + 3, r);
    }
    for (int l = 0; l <= LEVEL_COUNT; l += LEVELS_PER_LOCATION) {
        svg += fmt::format(
            "<line x1=\"{0:.1f}\" x2=\"{0:.1f}\" y1=\"{1}\" y2=\"{2}\" stroke=\"#bbb\"/><text x=\"{0:.1f}\" y=\"{3}\" "
            "font-family=\"sans-serif\" font-size=\"10\" text-anchor=\"middle\">{4}</text>\n",
            LEFT + PLOT_W * l / LEVEL_COUNT, TOP, TOP + PLOT_H, TOP + PLOT_H + 14, l);
    }
    for (const RatePoint& p : points) {
        const char* colour = DIFFICULTY_COLOURS[static_cast<std::size_t>(std::clamp(p.difficulty, 1, 3) - 1)];
        // Tuned levels are filled dots; the others are larger rings with only an outline.
        svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{}\" fill=\"{}\"{}/>\n", px(p.level), py(p.rate),
                           p.tuned ? 1.8 : 2.6, p.tuned ? colour : "none",
                           p.tuned ? "" : fmt::format(" stroke=\"{}\"", colour));
    }
    // The band limits are typed out in this text, so it must be changed along with `BANDS`.
    svg += fmt::format(
        "<text x=\"{}\" y=\"{}\" font-family=\"sans-serif\" font-size=\"11\">level; green difficulty 1 (band 70-95 %), "
        "orange 2 (50-75 %), red 3 (30-55 %); rings: levels played as laid</text>\n",
        LEFT, H - 8);
    return svg + "</svg>\n";
}

}  // namespace levels
