// The first level's hint: it fades in, stays ten seconds and fades out, or goes at once on a skip.
#include "table/hint.h"
#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "table/level_fixture.h"

namespace table::testing {
namespace {

class FirstLevelHint : public LevelTest {
  protected:
    FirstLevelHint() {
        engine::Object& overlay = screen().AddChild("Hint");
        overlay.SetAlpha(0);
        overlay.Add<Hint>();
        hint = overlay.ref();
    }
    float Alpha() const { return hint->alpha(); }
    void Skip() { core::EventManager::TriggerEvent(scene(), core::ServerResultEvent::SkipHintsOnClick); }

    engine::Ref<engine::Object> hint;
    std::vector<LevelObject> levels{2, Row({NameCard::Card3Red}, NameCard::Card2Red, {NameCard::Card9Black})};
};

TEST_F(FirstLevelHint, IsFullyShownAfterAFadeAndStartsToFadeAtTenSeconds) {
    Deal(levels, 1);
    RunFor(0.35);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    RunFor(9.6);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(FirstLevelHint, ASkipFadesItAtOnceAndNoSecondFadeFollows) {
    Deal(levels, 1);
    RunFor(4);
    Skip();
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // Were the ten seconds still counting, the fade at ten would start from here.
    hint->SetAlpha(0.5f);
    RunFor(7);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
}

TEST_F(FirstLevelHint, OnAnotherLevelItStaysAsItIsUntilASkipFadesIt) {
    hint->SetAlpha(0.6f);
    Deal(levels, 2);
    RunFor(11);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);
    Skip();
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

// Mend: leaving the first level before its hint has gone would leave it over every later level.
TEST_F(FirstLevelHint, LeavingTheFirstLevelTakesItsHintAway) {
    Deal(levels, 1);
    RunFor(2);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    level().ClearLevel(true);
    screen().SetActive(false);
    Deal(levels, 2);
    RunFor(11);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

}  // namespace
}  // namespace table::testing
