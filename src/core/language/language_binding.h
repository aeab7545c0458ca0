#pragma once
/// Keeps the two language settings as one for the player. The term store always takes the interface language's
/// partner, at start and at every change, and the popup lists of store languages show it; a choice in such a list
/// is carried out as a choice of the interface language, with everything that such a choice does. The pairs of
/// names come with the content.
#include <string>
#include <vector>

#include "engine/component.h"

namespace core {

struct LanguagePair {
    /// The interface's name ("Russian") and the term store's ("Русский").
    std::string interface;
    std::string store;
};

class LanguageBinding : public engine::Component {
  public:
    std::vector<LanguagePair> languages;

    /// The partner of a name; empty when it has none.
    std::string StoreName(const std::string& interface) const;
    std::string InterfaceName(const std::string& store) const;
    /// The player chose a store language in a popup list.
    void ChooseStoreLanguage(const std::string& store);

  protected:
    void Awake() override;
    void Start() override { Follow(); }
    void OnDestroy() override;

  private:
    /// The store takes the interface language's partner; the lists show it, and price texts follow a change.
    void Follow();

    int listener_ = 0;
};

}  // namespace core
