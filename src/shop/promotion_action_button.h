#pragma once
/// A header's promotion button: a tap opens the promotion window of its slot ("ActionButton" shows slot "0", any
/// other name slot "1"), from the variant for new players when either slot is for them.
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/template.h"

namespace shop {

class ActionButton : public engine::Component {
  public:
    static constexpr std::string_view FIRST_SLOT_BUTTON = "ActionButton";
    static constexpr std::string_view REASON = "button tap";

    engine::Template wndAction, wndActionBeginner;
    /// The layout table that holds the header's buttons, laid out again when the button shows.
    engine::Ref<engine::Object> table;
    /// The window this button opened last.
    engine::Ref<engine::Object> wnd;

    void OnClick() override;

    /// The template that a promotion window opens from, by the store's current records.
    static const engine::Template& WindowFor(const engine::Template& standard, const engine::Template& beginner);

  protected:
    void OnEnable() override;
};

}  // namespace shop
