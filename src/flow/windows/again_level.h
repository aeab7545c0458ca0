#pragma once
/// The retry button of the lose window, also the again button of the win window: it closes its window without
/// the close event and deals the same level anew, or opens the buy-life window when no life is left.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/template.h"

namespace flow {

class AgainLevel : public engine::Component {
  public:
    static constexpr std::string_view NO_LIFE_BOTTLE = "bottle_0";

    engine::Ref<engine::Object> wndLoseLevel;
    engine::Template wndBuyLife;
    engine::Template wndStartLevel;

    /// The tap; a disabled button swallows it.
    void OnClick() override;
};

/// Closes `window` without its close event and deals the level in play anew, or opens `buyLife` when the lives
/// bottle is empty.
void RetryLevel(engine::Scene& scene, const engine::Ref<engine::Object>& window, const engine::Template& buyLife);

}  // namespace flow
