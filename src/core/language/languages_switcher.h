#pragma once
/// A popup list of the term store's languages: choosing one makes it the store's language and has the offer
/// catalogue rebuild its price texts. The interface language is not its business.
#include "engine/component.h"

namespace core {

class LanguagesSwitcher : public engine::Component {
  public:
    void OnValueChange();

  protected:
    void Start() override;
};

}  // namespace core
