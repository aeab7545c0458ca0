#pragma once
/// The level start window, "StartLevelWindow(Clone)": the level's number, the stars won, its goal and the four
/// magic-card toggles, and the friends' results of the level. Its close button and the back key return to the
/// map without the close event; Play (BeginLevel) closes it with the event, on which the map shows the level.
#include <array>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/widgets/drawing/label.h"
#include "table/level.h"

namespace flow {

class StartLevel : public engine::Component {
  public:
    static constexpr std::string_view WINDOW = "StartLevelWindow";
    static constexpr std::string_view DESCRIPTION_LABEL = "InfoStartDescription";
    static constexpr std::string_view REASON = "Start level window";

    std::array<engine::Ref<engine::Object>, 3> stars;
    engine::Ref<engine::Label> titleLable;
    engine::Ref<table::Level> m_level;
    bool selectData = false;

    void ExitWindow();
    void BuySpecialOffer();

  protected:
    void Start() override;
    void Update() override;
};

/// The level screen that a window opened over the map works on: the active "LevelWindow", else the one that the
/// map holds.
table::Level* LevelForWindow(const engine::Scene& scene);

/// The goal text of a level record, "Store/" and its goal's name, translated.
std::string GoalText(const table::LevelObject& level);

}  // namespace flow
