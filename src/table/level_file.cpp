/*
 * Turns a folder of numbered JSON files into one LevelBook. LoadLevels walks the locations in
 * order, and LoadLevelFile reads each text and passes it to ParseLevelFile, which gives every
 * level and surprise node to its own Read function. Each of these wraps its node in JsonFields
 * together with the keys it reads and a `where` text that grows on the way down, so a fault deep
 * inside a level can still say where it lies. The finished records are then moved into the book,
 * levels in one running list and surprise rules by location. Faults leave as exceptions, so a
 * caller gets a complete book or none.
 */
#include "table/level_file.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "table/json_fields.h"
#include "table/level_content.h"

namespace table {
namespace {

using nlohmann::json;

constexpr std::size_t POSITION_AXES = 3;

// A new field needs its key in this list as well as its initializer below, and the initializers
// must follow the order in which ItemCard declares its members. Each Member call pairs an
// enumeration with that enumeration's own closing constant, which must change along with the type.
ItemCard ReadCard(const json& node, const std::string& where) {
    const JsonFields f(node, where,
                       {"card", "value", "type", "status", "state", "row", "column", "layer", "under", "surprise",
                        "isOpen", "isCardOnField", "isNuisanceCards"});
    return ItemCard{.card = f.Member<NameCard>("card", LAST_NAME_CARD),
                    .value = f.Int("value"),
                    .type = f.Member<TypeCard>("type", LAST_TYPE_CARD),
                    .status = f.Member<StatusCard>("status", LAST_STATUS_CARD),
                    .state = f.Member<StateCard>("state", LAST_STATE_CARD),
                    .row = f.Member<RowCard>("row", ROW_COUNT),
                    .column = f.Member<ColumnCard>("column", COLUMN_COUNT),
                    .layer = f.Int("layer"),
                    .under = f.Member<UnderCard>("under", LAST_UNDER_CARD),
                    .surprise = f.Member<SurpriseCard>("surprise", LAST_SURPRISE_CARD),
                    .isOpen = f.Bool("isOpen"),
                    .isCardOnField = f.Bool("isCardOnField"),
                    .isNuisanceCards = f.Bool("isNuisanceCards")};
}

BonusCard ReadBonusCard(const json& node, const std::string& where) {
    const JsonFields f(node, where, {"card", "value", "status", "layer"});
    return BonusCard{.card = f.Member<NameCard>("card", LAST_NAME_CARD),
                     .value = f.Int("value"),
                     .status = f.Member<StatusCard>("status", LAST_STATUS_CARD),
                     .layer = f.Int("layer")};
}

// The position is optional: an empty array keeps the `{}` it starts with. Anything else must be
// exactly three numbers, so [1, 2] and [1, "2", 3] are both refused.
ItemAnimation ReadAnimation(const json& node, const std::string& where) {
    const JsonFields f(node, where, {"animation", "positionAnimation"});
    ItemAnimation animation{.animation = f.String("animation"), .positionAnimation = {}};
    const json& position = f.Array("positionAnimation");
    if (position.empty()) return animation;
    const bool numbers = std::ranges::all_of(position, [](const json& v) { return v.is_number(); });
    // The loop below indexes all three axes without a check, so it depends on this test having
    // stopped a shorter list.
    if (position.size() != POSITION_AXES || !numbers) f.Fail("positionAnimation", Describe(position), "three numbers");
    for (std::size_t axis = 0; axis < POSITION_AXES; ++axis) {
        animation.positionAnimation[axis] = position[axis].get<float>();
    }
    return animation;
}

// Reads an array by handing each element to `read` with a label of its own. With the prefix
// "01.json: level 2, " and the key "cards", the fourth element is labelled "01.json: level 2,
// cards[3]": levels count from 1, but list positions from 0.
template <typename Record, typename Read>
std::vector<Record> ReadList(const JsonFields& f, std::string_view key, const std::string& prefix, Read read) {
    std::vector<Record> records;
    const json& list = f.Array(key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        records.push_back(read(list[i], fmt::format("{}{}[{}]", prefix, key, i)));
    }
    return records;
}

LevelObject ReadLevel(const json& node, const std::string& where) {
    const JsonFields f(node, where,
                       {"description", "target", "levelTarget", "combo", "comboBlue", "background", "animations",
                        "progress1Star", "progress2Star", "progress3Star", "bounty", "cards", "bonusCards"});
    const std::string prefix = where + ", ";
    LevelObject level{.description = f.String("description"),
                      .target = f.String("target"),
                      .levelTarget = f.Member<Target>("levelTarget", LAST_TARGET),
                      .combo = f.Int("combo", 0),
                      .comboBlue = f.Bool("comboBlue"),
                      .background = f.String("background"),
                      .animations = ReadList<ItemAnimation>(f, "animations", prefix, ReadAnimation),
                      .progress1Star = f.Int("progress1Star"),
                      .progress2Star = f.Int("progress2Star"),
                      .progress3Star = f.Int("progress3Star"),
                      .bounty = f.Member<BountyLevel>("bounty", LAST_BOUNTY_LEVEL),
                      .cards = ReadList<ItemCard>(f, "cards", prefix, ReadCard),
                      .bonusCards = ReadList<BonusCard>(f, "bonusCards", prefix, ReadBonusCard)};
    // Runs last because ContentFault judges the finished record as a whole, after each field has
    // been read on its own.
    if (const auto fault = ContentFault(level)) throw LevelFileError(fmt::format("{}: {}", where, *fault));
    return level;
}

// The count and the percentage have limits at both ends; `countStollenCards` has only the lower
// one.
SurpriseObject ReadSurprise(const json& node, const std::string& where) {
    const JsonFields f(node, where, {"surprise", "count", "persentEmergence", "countStollenCards"});
    constexpr int PERCENT = 100;
    // A rule tries at most this many cards; more would only keep a deal busy.
    constexpr int MAX_TRIALS = 1000;
    return SurpriseObject{.surprise = f.Member<SurpriseCard>("surprise", LAST_SURPRISE_CARD),
                          .count = f.Int("count", 0, MAX_TRIALS),
                          .persentEmergence = f.Int("persentEmergence", 0, PERCENT),
                          .countStollenCards = f.Int("countStollenCards", 0)};
}

// Binary mode keeps line ends as they are on disk, so the byte position in a parse fault matches
// the file. An empty file gives an empty string, which ParseLevelFile then refuses as not being
// JSON.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LevelFileError(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

LevelFile ParseLevelFile(std::string_view text, const std::string& file) {
    json root;
    try {
        // parse_error derives from json::exception, so its handler has to stay first; otherwise
        // the general one would take every fault and the byte position would be lost.
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        throw LevelFileError(fmt::format("{}: is not JSON: at byte {}", file, error.byte));
    } catch (const json::exception& error) {
        // A number too large for a double, say.
        throw LevelFileError(fmt::format("{}: is not JSON: {}", file, error.what()));
    }
    const JsonFields f(root, file, {"surprises", "levels"});
    LevelFile result;
    const json& surprises = f.Array("surprises");
    for (std::size_t i = 0; i < surprises.size(); ++i) {
        result.surprises.push_back(ReadSurprise(surprises[i], fmt::format("{}: surprises[{}]", file, i)));
    }
    const json& levels = f.Array("levels");
    // An empty list is refused here, so LoadLevels can count on at least one level in each file it
    // reads.
    if (levels.empty()) throw LevelFileError(fmt::format("{}: holds no level", file));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        result.levels.push_back(ReadLevel(levels[i], fmt::format("{}: level {}", file, i + 1)));
    }
    return result;
}

// Faults in the content give the bare file name, while a file that cannot be opened is reported
// with its full path.
LevelFile LoadLevelFile(const std::filesystem::path& path) {
    return ParseLevelFile(ReadText(path), path.filename().string());
}

// Pads to two digits: location 1 gives "01.json" and location 10 gives "10.json".
std::string LevelFileName(int location) {
    return fmt::format("{:02}.json", location);
}

// Stops at the first missing file, which is the normal end of the book unless a later file exists.
// With 01 and 02 present the book has two locations; with 01, 02 and 04 the load fails with
// "03.json: is missing before 04.json".
LevelBook LoadLevels(const std::filesystem::path& folder) {
    LevelBook book;
    std::string shortLocation;
    for (int location = 1; location <= LOCATION_COUNT; ++location) {
        const std::filesystem::path path = folder / LevelFileName(location);
        if (!std::filesystem::exists(path)) {
            // The first location is required, so a wrong or empty folder fails here and does not
            // yield an empty book.
            if (location == 1) throw LevelFileError(fmt::format("{}: is missing", path.string()));
            for (int later = location + 1; later <= LOCATION_COUNT; ++later) {
                if (std::filesystem::exists(folder / LevelFileName(later))) {
                    throw LevelFileError(
                        fmt::format("{}: is missing before {}", LevelFileName(location), LevelFileName(later)));
                }
            }
            break;
        }
        // A short file is no fault until another follows it, so its name is only remembered when
        // it is read and tested on the next round. If 01.json is short and 02.json exists, the
        // fault names both.
        if (!shortLocation.empty()) {
            throw LevelFileError(fmt::format("{}: follows {}, which holds fewer than {} levels",
                                             LevelFileName(location), shortLocation, LEVELS_IN_PACK));
        }
        LevelFile file = LoadLevelFile(path);
        const auto count = static_cast<int>(file.levels.size());
        if (count > LEVELS_IN_PACK) {
            throw LevelFileError(fmt::format("{}: holds {} levels, more than the {} of a location",
                                             LevelFileName(location), count, LEVELS_IN_PACK));
        }
        if (count < LEVELS_IN_PACK) shortLocation = LevelFileName(location);
        // Moves the surprise rules out of `file`, and the next statement moves its levels; `file`
        // must not be read after that. `num` counts from 1, so it is one more than the pack's
        // index.
        book.packs.push_back(
            {.description = LevelFileName(location), .num = location, .cards = std::move(file.surprises)});
        // Appending in location order makes a level's index in `Levels` its running number across
        // all the files.
        std::ranges::move(file.levels, std::back_inserter(book.Levels));
    }
    return book;
}

}  // namespace table
