/*
 * Builds the JSON text by hand, which fixes the order of the fields and the place of each line
 * break. Small helpers turn a card or a surprise rule into a one-line object, a list helper joins
 * those lines, and the level and file functions set them into the outer frame. Only the last
 * function touches the disk; the rest return strings.
 */
#include "level_writer.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace levels {
namespace {

using namespace table;

// Appends one field unless its value is 0, so a reader has to take a missing field as 0. The comma
// depends on `out` holding more than the opening brace: a lone brace has size 1, so the first
// field gets none.
void Field(std::string& out, const char* key, int value) {
    if (value == 0) return;
    if (out.size() > 1) out += ',';
    out += fmt::format("\"{}\":{}", key, value);
}

std::string CardLine(const ItemCard& c) {
    std::string out = "{";
    // Written even when it is 0, so the object is never empty and each field after it starts with
    // a comma.
    out += fmt::format("\"card\":{}", Number(c.card));
    Field(out, "type", Number(c.type));
    Field(out, "status", Number(c.status));
    Field(out, "state", Number(c.state));
    Field(out, "row", Number(c.row));
    Field(out, "column", Number(c.column));
    Field(out, "layer", c.layer);
    Field(out, "under", Number(c.under));
    return out + "}";
}

std::string BonusLine(const BonusCard& c) {
    std::string out = fmt::format("{{\"card\":{}", Number(c.card));
    Field(out, "status", Number(c.status));
    Field(out, "layer", c.layer);
    return out + "}";
}

std::string SurpriseLine(const SurpriseObject& s) {
    std::string out = "{";
    out += fmt::format("\"surprise\":{}", Number(s.surprise));
    Field(out, "count", s.count);
    Field(out, "persentEmergence", s.persentEmergence);
    Field(out, "countStollenCards", s.countStollenCards);
    return out + "}";
}

// Puts a comma after every item but the last, since JSON allows no trailing comma. An empty list
// gives an empty string.
template <typename T, typename F>
std::string List(const std::vector<T>& items, F line, const char* indent) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += fmt::format("{}{}{}\n", indent, line(items[i]), i + 1 < items.size() ? "," : "");
    }
    return out;
}

std::string LevelText(const LevelObject& l) {
    std::string out = "    {\n";
    // Each of these lines ends with a comma, which is valid only because the `cards` list always
    // follows them.
    const auto line = [&](const std::string& text) { out += fmt::format("      {},\n", text); };
    // Free text goes through the JSON library, which adds the quotes and escapes characters a JSON
    // string cannot hold as they are.
    if (!l.description.empty()) line(fmt::format("\"description\": {}", nlohmann::json(l.description).dump()));
    if (!l.target.empty()) line(fmt::format("\"target\": {}", nlohmann::json(l.target).dump()));
    if (Number(l.levelTarget) != 0) line(fmt::format("\"levelTarget\": {}", Number(l.levelTarget)));
    if (l.combo != 0) line(fmt::format("\"combo\": {}", l.combo));
    if (l.comboBlue) line("\"comboBlue\": true");
    line(fmt::format("\"progress1Star\": {}", l.progress1Star));
    line(fmt::format("\"progress2Star\": {}", l.progress2Star));
    line(fmt::format("\"progress3Star\": {}", l.progress3Star));
    out += fmt::format("      \"cards\": [\n{}      ]", List(l.cards, CardLine, "        "));
    if (!l.bonusCards.empty())
        out += fmt::format(",\n      \"bonusCards\": [\n{}      ]", List(l.bonusCards, BonusLine, "        "));
    return out + "\n    }";
}

}  // namespace

std::string LevelFileText(const LevelFile& file) {
    std::string out = "{\n  \"surprises\": [";
    if (!file.surprises.empty()) out += fmt::format("\n{}  ", List(file.surprises, SurpriseLine, "    "));
    out += "],\n  \"levels\": [\n";
    for (std::size_t i = 0; i < file.levels.size(); ++i) {
        out += LevelText(file.levels[i]) + (i + 1 < file.levels.size() ? ",\n" : "\n");
    }
    return out + "  ]\n}\n";
}

void WriteLevelFile(const std::filesystem::path& path, const LevelFile& file) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    out << LevelFileText(file);
}

}  // namespace levels
