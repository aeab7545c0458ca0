#pragma once
/// The in-level tutorial: on its eleven levels it dims the level screen step by step, lifts one card or button
/// above the dimmer, says what to do with it and points at it. A step closes by a tap on its card, or on the dimmer
/// or by the back key; using a booster or a magic card closes any step. The last step's close saves the level's
/// tutorial in the player state.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/drawing/label.h"
#include "table/roles/level_tutorial.h"

namespace table {
class Level;
}

namespace meta {

class TutorialActivate : public table::LevelTutorial {
  public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr double POLL_SECONDS = 0.75;
    static constexpr float TEXT_SIZE = 70;

    enum class State { Idle, Waiting, Opening, Shown, Closing };

    engine::Ref<engine::Label> text;
    engine::Ref<engine::Object> popup;
    engine::Ref<engine::Object> arrow;
    engine::Ref<engine::Object> hand;
    std::string cardName;
    int cardDepth = 0;
    engine::Ref<table::Level> level;
    /// The depth that a lifted object takes, above the dimmer; its children keep their depths relative to it.
    int liftDepth = 0;

    void OpenTutorial() override;
    void DelayOpenTutorial(float sec) override;
    bool ClosingByCard(int levelNumber) const override;
    void CloseTutorial() override;

    /// Whether nothing covers the level screen: no story, window or map.
    bool isTutorial() const;
    void FillTutorials(int levelNumber);
    void TutorialParam(engine::Vec3 position, engine::Object& lifted, ETypeObject type, const std::string& label);
    void SelectCard(engine::Object& lifted, bool select);
    void ReturnCard();

    /// The step that the level shows next; 1 for the one-step levels, which show it on every play.
    int counter(int levelNumber) const;
    State state() const { return state_; }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    struct Lifted {
        engine::Ref<engine::Object> object, parent;
        int siblingIndex = 0;
        std::vector<std::pair<engine::Ref<engine::Object>, int>> depths;
    };

    table::Level* Screen();
    bool LiftedFromAnOldDeal() const;
    bool Request();
    engine::Routine Poll(double delay);
    engine::Routine LiftLater(int levelNumber, double delay);
    engine::Routine FinishClose(int levelNumber);
    void ShowStep(int levelNumber);
    void SkipStep(int levelNumber);
    void Abandon();
    void Switch(const engine::Ref<engine::Object>& object, bool on);

    std::map<int, int> counters_;
    std::optional<Lifted> lifted_;
    State state_ = State::Idle;
    int shownLevel_ = 0;
};

}  // namespace meta
