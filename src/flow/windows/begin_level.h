#pragma once
/// Play on the level start window: the chosen magic cards go to the game server in one use request while the
/// map's busy indicator shows, then the window closes with its close event, on which the map shows the level.
/// A refused or failed request drops the choice, and the level starts without magic cards.
#include <optional>

#include "core/player/social_manager.h"
#include "engine/component.h"
#include "engine/object.h"
#include "flow/roles/level_map.h"

namespace flow {

class BeginLevel : public engine::Component {
  public:
    /// How long Play waits for the use request's answer before it starts the level without magic cards.
    static constexpr double ANSWER_WAIT_SECONDS = 20;

    engine::Ref<engine::Object> startLevelWnd;
    engine::Ref<LevelMap> m_map;

    /// The tap; a disabled button swallows it.
    void OnClick() override;
    void RunLevel();
    /// The item names of the chosen kinds, joined with ",".
    static std::string ChosenLots(const core::SocialManager& store);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void UseFailed();
    void Listen(bool on);
    void SetBusy(bool busy);
    engine::Routine GiveUpWaiting();

    std::optional<engine::RoutineId> waiting_;
};

}  // namespace flow
