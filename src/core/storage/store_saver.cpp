/*
 * Holds the offers in memory as JSON texts and moves them as a whole to and from the plain store.
 * Save turns the dictionary into two parallel lists, then into XML text, and Load goes the
 * opposite way. Single entries are converted only in SetDataOffer and GetDataOffer, so an
 * unreadable offer text passes Load and throws when that offer is asked for.
 */
#include "core/storage/store_saver.h"

#include <fmt/format.h>

#include "core/storage/data_store_saver.h"
#include "core/storage/player_prefs_extend.h"
#include "core/storage/store_format_error.h"
#include "engine/static_reset.h"

namespace core {
namespace {

// The reset destroys the store object, so a reference obtained from Create must not be kept across
// it.
const engine::StaticReset resetStore([] { OfferGameSaver::storeSaver.reset(); });

}  // namespace

std::unique_ptr<StoreSaver> OfferGameSaver::storeSaver;

StoreSaver& StoreSaver::Create() {
    if (!OfferGameSaver::storeSaver) OfferGameSaver::storeSaver = std::make_unique<StoreSaver>();
    return *OfferGameSaver::storeSaver;
}

void StoreSaver::Save() {
    const DataStoreSaver record{Data_Dictionary<std::string, std::string>::Create(offers)};
    PlayerPrefsExtend::SetString(keySavingPP, XMLHelper::Serialize(record));
}

bool StoreSaver::Load() {
    const std::string text = PlayerPrefsExtend::GetString(keySavingPP);
    // A missing key and a stored empty text are treated alike, since GetString falls back to an
    // empty string.
    if (text.empty()) {
        offers = {};
        return false;
    }
    try {
        const auto record = XMLHelper::Deserialize<DataStoreSaver>(text);
        if (!record.offers) throw StoreFormatError("expected an element offers");
        offers = Data_Dictionary<std::string, std::string>::Create(*record.offers);
    } catch (const StoreFormatError& error) {
        // Rethrown with the store key in front, so that the message tells which stored text is
        // damaged; GetDataOffer adds the offer's id as well.
        throw StoreFormatError(fmt::format("{}: {}", keySavingPP, error.what()));
    }
    return true;
}

void StoreSaver::SetDataOffer(std::string_view ID, const DataOffer& dataOffer) {
    offers.Set(std::string(ID), dataOffer.ToJson());
}

std::optional<DataOffer> StoreSaver::GetDataOffer(std::string_view ID) const {
    const std::string* json = offers.Find(ID);
    if (!json) return std::nullopt;
    try {
        return DataOffer::FromJson(*json);
    } catch (const StoreFormatError& error) {
        throw StoreFormatError(fmt::format("{} offer {}: {}", keySavingPP, ID, error.what()));
    }
}

}  // namespace core
