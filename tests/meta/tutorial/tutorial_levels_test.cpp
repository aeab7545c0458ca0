// The tutorial's steps against the level files that exist: every card that a step lifts is in its level, and the
// card of a step that only its card closes lies face up and free when the level is dealt, or the player is stuck.
// What the files lack is listed; such a step is left out and the tutorial goes on with the next.
#include <gmock/gmock.h>

#include <cstdlib>

#include "meta/level_meta_fixture.h"
#include "meta/tutorial/tutorial_steps.h"
#include "table/level_file.h"

namespace meta::testing {
namespace {

class TutorialLevels : public LevelMetaTest {};

TEST_F(TutorialLevels, EveryStepOfTheShippedLevelsFindsItsCardAndAClosingCardCanBeTapped) {
    const char* content = std::getenv("THISTLEDOWN_CONTENT");
    ASSERT_NE(content, nullptr);
    std::vector<std::string> missing;
    const table::LevelBook book = table::LoadLevels(std::filesystem::path(content) / "levels");
    for (const tutorial::Step& step : tutorial::Steps()) {
        if (step.level > static_cast<int>(book.Levels.size()) || step.target == tutorial::Target::Button) continue;
        SCOPED_TRACE(::testing::Message() << "level " << step.level << " step " << step.step);
        if (screen().activeSelf()) {
            screen().SetActive(false);
            Frames(1);
        }
        DealAndSettle(book.Levels, step.level);
        const auto& objects = step.target == tutorial::Target::BonusCard ? level().bonusCardsLevel : level().cardsLevel;
        const std::string place = "level " + std::to_string(step.level) + " step " + std::to_string(step.step);
        if (static_cast<std::size_t>(step.index) >= objects.size())
            missing.push_back(place + " has no card " + std::to_string(step.index));
        else if (step.target == tutorial::Target::Card && step.closes == tutorial::Closes::ByCard && step.step == 1 &&
                 !Enabled(step.index))
            missing.push_back(place + ": card " + std::to_string(step.index) + " cannot be tapped");
    }
    EXPECT_THAT(missing, ::testing::IsEmpty());
}

}  // namespace
}  // namespace meta::testing
