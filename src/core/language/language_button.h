#pragma once
/// The button that shows and hides the language panel "SwitchLanguage", by the panel's alpha.
#include <string>
#include <string_view>

#include "engine/component.h"

namespace core {

class LanguageButton : public engine::Component {
  public:
    static constexpr std::string_view LANGUAGE_PANEL = "SwitchLanguage";

    void OnClick() override;
    /// Sets the interface language; nothing is saved or redrawn.
    void SelectLanguage(const std::string& lang);
};

}  // namespace core
