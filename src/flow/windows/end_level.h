#pragma once
/// The score count after a win, "EndLevelWindow(Clone)": three animated steps add 300 points per stock card not
/// drawn, 200 per counted card that went onto the pile and 2000 per bonus card not played, then the stars that
/// the score earns show and the window closes with its close event. A tap skips the rest of the animation; the
/// same points are added.
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/template.h"
#include "table/level.h"

namespace flow {

class EndLevel : public engine::Component {
  public:
    static constexpr int STOCK_POINTS = 300;
    static constexpr int PILE_POINTS = 200;
    static constexpr int BONUS_POINTS = 2000;
    static constexpr std::string_view TEMPORARY_CARD = "PCards";
    static constexpr std::string_view CALCULATION_CARDS = "CalculationCards";

    engine::Template card;
    std::array<engine::Ref<engine::Object>, 3> stars;
    engine::Ref<table::Level> m_level;
    bool discontinue = false;
    /// Where a temporary card starts, from its slot on the table, in the window's units.
    engine::Vec2 flightFrom{-403, -411};

    /// The tap on the window.
    void OnClick() override;

    engine::Routine PackCards();
    engine::Routine ScorePackCards(float delay, bool last);
    engine::Routine PutCards();
    engine::Routine ShowPutCards(float delay, std::string spriteName, bool last, int countPutCards);
    engine::Routine ScorePutCards(float delay, bool last);
    engine::Routine BonusPutCards();
    engine::Routine ScoreBonusPutCards(float delay, bool last);
    engine::Routine Quit(float delay);
    engine::Routine PlayStarSound(float delay);

    void FinishedPackCards();
    void FinishedPutCards();
    void FinishedBonusPutCards();
    void ShowStars();
    void PlayCardSound();

    /// Whether a card of the level went onto the pile in a way that the count rewards.
    static bool IsCountedCard(const table::ItemCard& card);
    /// The face that a counted card shows while it is counted.
    static std::string CountedFace(const table::ItemCard& card);

  protected:
    void Start() override;

  private:
    enum class Step { Stock, Pile, Bonus };
    void ShowScore();
    /// The temporary card of a step; its flight ends in `finished`.
    void FlyTemporaryCard(Step step, void (EndLevel::*finished)());
    void DestroyTemporaryCardLater();
    void CloseWithEvent();
};

}  // namespace flow
