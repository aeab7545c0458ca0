// The promotion window goes at once when a level screen is shown under it, and takes its window flag with it, so
// that the level's back key, tutorial and offers are not held up by a window that is no longer there.
#include <gtest/gtest.h>

#include "core/game/game_manager.h"
#include "engine/scene.h"
#include "flow/flow_fixture.h"
#include "shop/promotion_action_activate.h"

namespace shop {
namespace {

class PromotionWindowOverLevel : public flow::testing::FlowTest {
  protected:
    static engine::Template PromotionTemplate() {
        return {"ActionWindow", [](engine::Object& root) {
                    Window("ActionWindow").build(root);
                    root.Add<ActionActivate>();
                }};
    }
};

TEST_F(PromotionWindowOverLevel, StaysOverTheMapAndGoesWithItsFlagOnceALevelIsShown) {
    level().Levels = {
        table::testing::Row({table::NameCard::Card5Red}, table::NameCard::Card2Red, {table::NameCard::Card3Black})};
    ASSERT_NE(manager().AddWindow(PromotionTemplate(), false), nullptr);
    Frames(30);
    ASSERT_TRUE(Shown("ActionWindow(Clone)"));
    EXPECT_TRUE(core::GameManager::is_popup);

    screen().SetActive(true);
    Frames(1);
    EXPECT_FALSE(Shown("ActionWindow(Clone)"));
    EXPECT_FALSE(core::GameManager::is_popup);
    EXPECT_TRUE(Windows().empty());
}

}  // namespace
}  // namespace shop
