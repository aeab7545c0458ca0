#pragma once
/// The offers store: the saved counters of every offer, as one JSON text per offer id, written whole as one
/// XML document under the plain-store key "StoreSaveKey". The app keeps one, in OfferGameSaver.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/storage/data_offer.h"
#include "core/storage/i_module_saver.h"
#include "core/storage/ordered_dictionary.h"

namespace core {

class StoreSaver final : public IModuleSaver {
  public:
    static constexpr std::string_view keySavingPP = "StoreSaveKey";

    /// The app's offers store, made empty (and not loaded) on first use.
    static StoreSaver& Create();

    void Save() override;
    /// False, with no offers, when nothing is stored. Throws StoreFormatError for a stored text that is not an
    /// offers store, and then leaves the offers as they were; the next Save replaces the damaged text.
    bool Load() override;

    /// Adds or replaces the offer's entry; it reaches the store at the next Save.
    void SetDataOffer(std::string_view ID, const DataOffer& dataOffer);
    /// None for an id without an entry. Throws StoreFormatError when the entry's text cannot be read.
    std::optional<DataOffer> GetDataOffer(std::string_view ID) const;

    /// Offer id to the JSON text of its counters, in the order the ids were first added.
    OrderedDictionary<std::string, std::string> offers;
};

/// Holds the one offers store of the app; none until StoreSaver::Create.
struct OfferGameSaver {
    static std::unique_ptr<StoreSaver> storeSaver;
};

}  // namespace core
