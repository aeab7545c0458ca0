#pragma once
/// A magic-card toggle of the level start window, on an object named "Magic" and its index: it chooses or drops
/// its kind for the coming level, and with none owned opens the magic-card buy window.
#include "engine/component.h"
#include "engine/template.h"
#include "table/level.h"

namespace flow {

class MagicCard : public engine::Component {
  public:
    static constexpr std::string_view OBJECT_PREFIX = "Magic";

    engine::Ref<engine::Object> info, number, plus, tick;
    engine::Template buyMagicCardWnd;
    /// The kind, 1 to 4.
    int magic = 1;
    engine::Ref<table::Level> m_level;
    int index = 0;

    /// The tap; a disabled toggle swallows it.
    void OnClick() override;
    void DeacktivateIcons();
    /// Whether the kind may be chosen on the 1-based level, given the device's reachability.
    static bool Available(int level, int magic, bool reachable);

  protected:
    void Start() override;
};

}  // namespace flow
