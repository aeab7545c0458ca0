/*
 * Turns the shipped settings text, with overrides laid over it if there are any, into a
 * ServerConfig. Both texts are parsed, FromTables merges them, and Read then walks the merged
 * table section by section through small readers that share one ConfigReader and build their paths
 * with At and Key. The first value that is missing, of the wrong type or out of range throws a
 * ServerConfigError, so the result is returned whole or not at all. Settings read behind a Has
 * check are optional and keep their defaults; those read without one must be present.
 */
#include "server/config/server_config.h"

#include "core/crypto/base64.h"
#include "server/config/config_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace server {
namespace {

constexpr std::size_t KEY_BYTES = 32;
// This bound and the two below fit an int, which lets the readers narrow the 64-bit values without
// loss.
constexpr std::int64_t MOST_GOLD = 1'000'000;
constexpr std::int64_t MOST_COUNT = 10'000;
constexpr std::int64_t LEVELS = 500;
constexpr double LARGEST_FACTOR = 100;
constexpr double LARGEST_PRICE = 10'000;
constexpr int LEAST_PERCENT = 1;
constexpr int MOST_PERCENT = 99;
constexpr std::array<std::string_view, 4> PROMOTION_CODES = {"102", "103", "104", "105"};

struct KindName {
    std::string_view name;
    LotKind kind;
};
// The spelling of a lot's kind in the settings; ReadLot refuses a word that is not here.
constexpr KindName LOT_KINDS[] = {
    {"gold", LotKind::Gold}, {"video", LotKind::Video}, {"ad", LotKind::AdRemoval}, {"set", LotKind::Set}};

/// The content names of a grant and the count each one fills.
struct GrantField {
    std::string_view name;
    int Grant::*count;
};
constexpr GrantField GRANT_FIELDS[] = {{"gold", &Grant::gold}, {"extra", &Grant::extra5}, {"joker", &Grant::joker}};
// The position is the index into Grant::cards, so this order must stay the same as the order of
// the cards there.
constexpr std::array<std::string_view, MAGIC_KINDS> CARD_NAMES = {"aside", "next", "up", "free"};

// Reads in binary mode, so line ends arrive as stored. An empty file gives an empty text, not an
// error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ServerConfigError(fmt::format("{}: cannot be read", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Rethrows the parser's own exception as a ServerConfigError, so callers have one type to catch;
// the message starts with file, line and column.
toml::table Parse(std::string_view text, const std::string& file) {
    try {
        return toml::parse(text, file);
    } catch (const toml::parse_error& error) {
        const auto& at = error.source().begin;
        throw ServerConfigError(fmt::format("{}:{}:{}: {}", file, at.line, at.column, error.description()));
    }
}

// Gives the path of a list entry, counted from 0: At("lots", 2) is "lots[2]", and Key("lots[2]",
// "gold") makes "lots[2].gold" of it.
std::string At(std::string_view list, std::size_t index) {
    return fmt::format("{}[{}]", list, index);
}

std::string Key(std::string_view table, std::string_view key) {
    return fmt::format("{}.{}", table, key);
}

// Zero is allowed and negative numbers are not. `most` must fit an int, or the cast would change
// the value.
int Count(const ConfigReader& reader, std::string_view path, std::int64_t most = MOST_COUNT) {
    return static_cast<int>(reader.Int(path, 0, most));
}

std::string Base64Key(const ConfigReader& reader, std::string_view path) {
    std::string text = reader.Text(path);
    // Decoded only to check the length; the base64 text itself is returned and kept in the config.
    const auto bytes = core::Base64Decode(text);
    if (!bytes || bytes->size() != KEY_BYTES) reader.Fail(path, "base64 of 32 bytes");
    return text;
}

std::string NonEmptyText(const ConfigReader& reader, std::string_view path) {
    std::string text = reader.Text(path);
    if (text.empty()) reader.Fail(path, "a text that is not empty");
    return text;
}

std::array<int, MAGIC_KINDS> Cards(const ConfigReader& reader, std::string_view path) {
    reader.Array(path, MAGIC_KINDS);
    std::array<int, MAGIC_KINDS> cards{};
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = Count(reader, At(path, i));
    return cards;
}

std::vector<int> Percents(const ConfigReader& reader, std::string_view path) {
    std::vector<int> percents;
    // A missing list means no percentages; the entries of a given one must lie from 1 to 99, so 0
    // and 100 are refused.
    if (!reader.Has(path)) return percents;
    const std::size_t size = reader.Array(path).size();
    for (std::size_t i = 0; i < size; ++i)
        percents.push_back(static_cast<int>(reader.Int(At(path, i), LEAST_PERCENT, MOST_PERCENT)));
    return percents;
}

Grant ReadGrant(const ConfigReader& reader, std::string_view path) {
    // Comes before the optional reads: a misspelt name would otherwise look absent and leave its
    // count at 0 without an error.
    reader.OnlyKeys(path, {"gold", "extra", "joker", "aside", "next", "up", "free"});
    Grant grant;
    for (const GrantField& field : GRANT_FIELDS) {
        const std::string key = Key(path, field.name);
        // The member pointer picks the field to fill, so a new plain count needs a row in
        // GRANT_FIELDS and its name in the list above.
        if (reader.Has(key)) grant.*field.count = Count(reader, key, MOST_GOLD);
    }
    for (std::size_t kind = 0; kind < CARD_NAMES.size(); ++kind) {
        const std::string key = Key(path, CARD_NAMES[kind]);
        if (reader.Has(key)) grant.cards[kind] = Count(reader, key);
    }
    return grant;
}

/// A version is a decimal number, as the game compares them: digits, and at most one point between digits.
bool IsDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (point == std::string_view::npos) return digits(text);
    // "1.0" splits into "1" and "0". "1." and ".5" leave an empty part, and "1.2.3" leaves "2.3",
    // whose point is no digit; all three are refused.
    return digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

std::vector<Promotion> ReadPromotions(const ConfigReader& reader) {
    std::vector<Promotion> promotions;
    const std::size_t size = reader.Array("promotions").size();
    // The order of the list is kept and matters: RunningPromotions gives a slot to the first
    // running entry.
    for (std::size_t i = 0; i < size; ++i) {
        const std::string path = At("promotions", i);
        reader.OnlyKeys(path, {"slot", "code", "message", "image", "koef", "koefs", "type", "starts", "ends"});
        Promotion promotion;
        // The range keeps the slot a valid index for RunningPromotions, whose slots.at would throw
        // otherwise.
        promotion.slot = static_cast<int>(reader.Int(Key(path, "slot"), 0, PROMOTION_SLOTS - 1));
        promotion.code = reader.Text(Key(path, "code"));
        if (std::find(PROMOTION_CODES.begin(), PROMOTION_CODES.end(), promotion.code) == PROMOTION_CODES.end())
            reader.Fail(Key(path, "code"), "one of \"102\", \"103\", \"104\" and \"105\"");
        if (reader.Has(Key(path, "message"))) promotion.message = reader.Text(Key(path, "message"));
        if (reader.Has(Key(path, "image"))) promotion.image = reader.Text(Key(path, "image"));
        promotion.koef = static_cast<float>(reader.Number(Key(path, "koef"), 0, LARGEST_FACTOR));
        // Without this list the factors stay at the 1 that the Promotion constructor sets; a list
        // must give one for each shop lot.
        if (reader.Has(Key(path, "koefs"))) {
            const std::string list = Key(path, "koefs");
            reader.Array(list, SHOP_LOTS);
            for (std::size_t lot = 0; lot < promotion.koefs.size(); ++lot)
                promotion.koefs[lot] = static_cast<float>(reader.Number(At(list, lot), 0, LARGEST_FACTOR));
        }
        if (reader.Has(Key(path, "type"))) promotion.type = static_cast<int>(reader.Int(Key(path, "type"), 0, 9));
        promotion.starts = reader.Moment(Key(path, "starts"));
        promotion.ends = reader.Moment(Key(path, "ends"));
        // The end is exclusive, so equal moments would make a promotion that never runs.
        if (promotion.ends <= promotion.starts) reader.Fail(Key(path, "ends"), "later than its start");
        promotions.push_back(std::move(promotion));
    }
    return promotions;
}

std::vector<std::string> ReadBlocked(const ConfigReader& reader) {
    std::vector<std::string> blocked;
    const std::size_t size = reader.Array("blocked").size();
    for (std::size_t i = 0; i < size; ++i)
        blocked.push_back(NonEmptyText(reader, At("blocked", i)));
    return blocked;
}

ShopLot ReadLot(const ConfigReader& reader, const std::string& path) {
    reader.OnlyKeys(path, {"key", "kind", "gold", "price", "product", "bonuses", "discounts", "cards"});
    ShopLot lot;
    lot.key = NonEmptyText(reader, Key(path, "key"));
    const std::string kind = reader.Text(Key(path, "kind"));
    const auto* found = std::find_if(std::begin(LOT_KINDS), std::end(LOT_KINDS),
                                     [&kind](const KindName& entry) { return entry.name == kind; });
    if (found == std::end(LOT_KINDS)) reader.Fail(Key(path, "kind"), "\"gold\", \"video\", \"ad\" or \"set\"");
    lot.kind = found->kind;
    lot.gold = Count(reader, Key(path, "gold"), MOST_GOLD);
    lot.price = reader.Number(Key(path, "price"), 0, LARGEST_PRICE);
    // A video lot keeps its default product, even if the setting is given.
    if (lot.kind != LotKind::Video) lot.product = NonEmptyText(reader, Key(path, "product"));
    lot.bonuses = Percents(reader, Key(path, "bonuses"));
    lot.discounts = Percents(reader, Key(path, "discounts"));
    if (reader.Has(Key(path, "cards"))) lot.contents.cards = Cards(reader, Key(path, "cards"));
    return lot;
}

void ReadOffers(const ConfigReader& reader, Catalogue& catalogue) {
    reader.Array("offers", OFFERS);
    for (std::size_t i = 0; i < OFFERS; ++i) {
        const std::string path = At("offers", i);
        reader.OnlyKeys(path, {"name", "sets", "gold", "products"});
        const std::string name = NonEmptyText(reader, Key(path, "name"));
        // Looks for the first pack of this name among the offers already read; it works because an
        // offer's packs are added before the next offer is checked.
        if (catalogue.FindPack(name + "_" + std::string(PACK_SLOTS[0])))
            reader.Fail(Key(path, "name"), "a name that no other offer has");
        const std::string sets = Key(path, "sets");
        reader.Array(sets, CONTENT_SETS);
        std::array<Grant, CONTENT_SETS> contents;
        for (std::size_t set = 0; set < contents.size(); ++set)
            contents[set] = ReadGrant(reader, At(sets, set));
        const bool forGold = reader.Has(Key(path, "gold"));
        // Equal answers mean that both lists are there or neither is; exactly one must be.
        if (forGold == reader.Has(Key(path, "products"))) reader.Fail(path, "sold either for gold or as products");
        const std::string prices = Key(path, forGold ? "gold" : "products");
        reader.Array(prices, PACKS_PER_OFFER);
        for (std::size_t slot = 0; slot < PACKS_PER_OFFER; ++slot) {
            Pack pack;
            pack.name = name + "_" + std::string(PACK_SLOTS[slot]);
            // Slots name their content set by index, so several slots can share one grant that was
            // read above.
            pack.contents = contents[static_cast<std::size_t>(SLOT_CONTENT_SET[slot])];
            if (forGold) {
                // The least price is 1, where Count would let 0 through.
                pack.gold = static_cast<int>(reader.Int(At(prices, slot), 1, MOST_GOLD));
            } else {
                pack.product = NonEmptyText(reader, At(prices, slot));
            }
            catalogue.packs.push_back(std::move(pack));
        }
    }
}

Catalogue ReadCatalogue(const ConfigReader& reader) {
    Catalogue catalogue;
    reader.Array("lots", SHOP_LOTS);
    for (std::size_t i = 0; i < SHOP_LOTS; ++i)
        catalogue.lots[i] = ReadLot(reader, At("lots", i));
    reader.Array("magic", MAGIC_KINDS);
    for (std::size_t i = 0; i < MAGIC_KINDS; ++i) {
        const std::string path = At("magic", i);
        reader.OnlyKeys(path, {"lot", "price"});
        catalogue.magic[i] = {NonEmptyText(reader, Key(path, "lot")), Count(reader, Key(path, "price"), MOST_GOLD)};
    }
    ReadOffers(reader, catalogue);
    reader.Array("wheel", WHEEL_SECTORS);
    for (std::size_t i = 0; i < WHEEL_SECTORS; ++i) {
        const std::string path = At("wheel", i);
        reader.OnlyKeys(path, {"lot", "count", "grant"});
        catalogue.wheel[i] = {NonEmptyText(reader, Key(path, "lot")), Count(reader, Key(path, "count"), MOST_GOLD),
                              ReadGrant(reader, Key(path, "grant"))};
    }
    // The lot names here are free, so there is no OnlyKeys check; the keys of the table become the
    // keys of the map.
    for (const auto& [lot, price] : reader.Table("prices.instant")) {
        const std::string path = Key("prices.instant", lot.str());
        catalogue.instantPrices.emplace(std::string(lot.str()), Count(reader, path, MOST_GOLD));
    }
    catalogue.undoPrice = Count(reader, "prices.undo", MOST_GOLD);
    catalogue.spinPrice = Count(reader, "prices.spin", MOST_GOLD);
    return catalogue;
}

ServerConfig Read(const ConfigReader& reader) {
    ServerConfig config;
    config.version = reader.Text("version");
    if (!IsDecimal(config.version)) reader.Fail("version", "a decimal number, as 1.0");
    config.blocked = ReadBlocked(reader);
    config.promotions = ReadPromotions(reader);
    config.appSecret = NonEmptyText(reader, "protocol.app_secret");
    config.key = Base64Key(reader, "protocol.key");
    config.iv = Base64Key(reader, "protocol.iv");
    config.receiptPublicKey = Base64Key(reader, "payments.receipt_public_key");
    config.start.gold = Count(reader, "start.gold", MOST_GOLD);
    config.start.cards = Cards(reader, "start.cards");
    // Filled by position: the order must follow the fields of DailyLimits, since swapped ints
    // would still compile.
    config.daily = {Count(reader, "daily.videos"), Count(reader, "daily.day_bonus"), Count(reader, "daily.task_reward"),
                    Count(reader, "daily.free_spins")};
    config.dayBonusGold = Count(reader, "grants.day_bonus_gold", MOST_GOLD);
    config.taskRewardGold = Count(reader, "grants.task_reward_gold", MOST_GOLD);
    config.starGold = Count(reader, "grants.star_gold", MOST_GOLD);
    config.starGoldFromLevel = static_cast<int>(reader.Int("grants.star_gold_from_level", 1, LEVELS));
    config.catalogue = ReadCatalogue(reader);
    return config;
}

ServerConfig FromTables(toml::table shipped, const std::string& shippedFile, const toml::table* overrides,
                        const std::string& overridesFile) {
    std::set<std::string> overridden;
    // Has to come before Read: it alters `shipped` in place, which is this function's own table,
    // and fills the set that the reader takes.
    if (overrides) Overlay(shipped, *overrides, overridesFile, overridden);
    // The reader only refers to `shipped`, which lives until Read has returned.
    return Read(ConfigReader(shipped, shippedFile, overridesFile, std::move(overridden)));
}

}  // namespace

// Matches the whole id exactly, so a difference in case counts as another account.
bool ServerConfig::IsBlocked(std::string_view accountId) const {
    return std::find(blocked.begin(), blocked.end(), accountId) != blocked.end();
}

ServerConfig LoadServerConfig(const std::filesystem::path& shipped, const std::filesystem::path& overrides) {
    const std::string shippedFile = shipped.string();
    toml::table base = Parse(ReadFile(shipped), shippedFile);
    // An empty path means no overrides. A path that is given must be readable, or ReadFile throws.
    if (overrides.empty()) return FromTables(std::move(base), shippedFile, nullptr, {});
    const std::string overridesFile = overrides.string();
    const toml::table over = Parse(ReadFile(overrides), overridesFile);
    return FromTables(std::move(base), shippedFile, &over, overridesFile);
}

ServerConfig ServerConfigFromText(std::string_view shipped, std::string_view overrides) {
    const std::string shippedFile = "server.toml";
    const std::string overridesFile = "overrides";
    toml::table base = Parse(shipped, shippedFile);
    // An empty text skips the overlay, and the result is the same as for an empty table.
    if (overrides.empty()) return FromTables(std::move(base), shippedFile, nullptr, overridesFile);
    const toml::table over = Parse(overrides, overridesFile);
    return FromTables(std::move(base), shippedFile, &over, overridesFile);
}

}  // namespace server
