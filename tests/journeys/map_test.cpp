// The map and the locations screen by real taps: Play of a player without a win shows the first location's path with
// only level 1 open, the back button leads to the ten places and on to the start menu, a won level 50 opens the meadow,
// and a restart finds the chosen place kept. Wherever the path comes to rest, the next level's step lies clear of the
// header and its buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/player/social_manager.h"
#include "engine/scene.h"
#include "engine/tap_area.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using nlohmann::json;

class MapJourney : public ::testing::Test {
  protected:
    MapJourney() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-map-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        options_.data = folder_.string();
        options_.offline = true;
    }
    ~MapJourney() override { std::filesystem::remove_all(folder_); }

    static const json* Find(const json& scene, const std::string& name) {
        for (const auto& object : scene["objects"])
            if (object["name"] == name) return &object;
        return nullptr;
    }
    static bool Shows(Driver& driver, const std::string& name) { return Find(driver.Run("scene"), name) != nullptr; }
    static void Tap(Driver& driver, const std::string& name) {
        const json reply = driver.Run("tap " + name);
        ASSERT_TRUE(reply["ok"]) << name << ": " << reply.dump();
        ASSERT_TRUE(driver.Run("wait 1")["ok"]);
    }

    std::filesystem::path folder_;
    app::Options options_;
};

TEST_F(MapJourney, PlayShowsTheFirstPathAndBackLeadsThroughThePlacesToTheMenu) {
    Driver driver(options_);
    ASSERT_TRUE(driver.Run("wait 4")["ok"]);
    // A player who has read the first story; a new one meets it first, and it deals level 1.
    core::SocialManager::Instance->story = 0;
    Tap(driver, "PlayButton");
    const json map = driver.Run("scene");
    ASSERT_NE(Find(map, "MapWindow"), nullptr);
    EXPECT_EQ(Find(map, "StartGameWindow"), nullptr);
    EXPECT_EQ(Find(map, "LocationsPanel"), nullptr);
    const json* first = Find(map, "1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["sprite"], "btn_point_next");
    EXPECT_TRUE((*first)["enabled"]);
    EXPECT_FALSE((*Find(map, "2"))["enabled"]);
    EXPECT_NE(Find(map, "50"), nullptr);

    // The leaderboard lies parked below the screen with its tab showing; its button slides it up and down.
    const auto boardY = [&driver] {
        const json scene = driver.Run("scene");
        const json* panel = Find(scene, "LeaderboardButtonMapPanel");
        return panel ? panel->value("y", 0.0) : 0.0;
    };
    EXPECT_LT(boardY(), -1300);
    Tap(driver, "LeaderboardButtonMap");
    EXPECT_GT(boardY(), -500);
    EXPECT_TRUE(Shows(driver, "TopAllButton"));
    Tap(driver, "LeaderboardButtonMap");
    EXPECT_LT(boardY(), -1300);

    Tap(driver, "BackButton");
    EXPECT_FALSE(Shows(driver, "MapWindow"));
    EXPECT_TRUE(Shows(driver, "LocationsPanel"));
    Tap(driver, "BackButton");
    EXPECT_FALSE(Shows(driver, "LocationsPanel"));
    EXPECT_TRUE(Shows(driver, "StartGameWindow"));
}

TEST_F(MapJourney, AWonLevelFiftyOpensTheMeadowAndARestartKeepsIt) {
    {
        Driver driver(options_);
        ASSERT_TRUE(driver.Run("wait 4")["ok"]);
        auto& store = *core::SocialManager::Instance;
        for (int level = 1; level <= 50; ++level)
            store.SetValueToVar(core::SocialManager::starsAndPointsZPPKey, "Stars" + std::to_string(level), "2");
        store.stars.fill(0);
        for (int i = 0; i < 50; ++i)
            store.stars[static_cast<std::size_t>(i)] = 2;
        Tap(driver, "PlayButton");
        ASSERT_TRUE(Shows(driver, "LocationsPanel"));
        Tap(driver, "Location_2");
        const json meadow = driver.Run("scene");
        EXPECT_EQ(Find(meadow, "LocationsPanel"), nullptr);
        ASSERT_NE(Find(meadow, "51"), nullptr);
        EXPECT_EQ((*Find(meadow, "51"))["sprite"], "btn_point_next");
        EXPECT_EQ(Find(meadow, "1"), nullptr);
    }
    Driver again(options_);
    ASSERT_TRUE(again.Run("wait 4")["ok"]);
    EXPECT_EQ(again.Run("player")["location"], 2);
}

TEST_F(MapJourney, TheNextLevelsStepLiesClearOfTheHeaderWhereverThePathRests) {
    Driver driver(options_);
    ASSERT_TRUE(driver.Run("wait 4")["ok"]);
    auto& store = *core::SocialManager::Instance;
    store.story = 0;
    // The third place, as every other: the path rests at its top for its first nine levels, past the next level
    // for the middle ones, whose ten shapes repeat, and at its bottom for the last ten.
    std::vector<int> nexts;
    for (int next = 101; next <= 120; ++next)
        nexts.push_back(next);
    for (int next = 141; next <= 150; ++next)
        nexts.push_back(next);
    for (int level = 1; level < nexts.front(); ++level)
        store.stars[static_cast<std::size_t>(level - 1)] = 1;
    Tap(driver, "PlayButton");
    ASSERT_TRUE(Shows(driver, "LocationsPanel"));
    for (const int next : nexts) {
        SCOPED_TRACE(next);
        for (int level = nexts.front(); level < next; ++level)
            store.stars[static_cast<std::size_t>(level - 1)] = 1;
        // The steps fade in and take their looks a fifth of a second after the map shows.
        ASSERT_TRUE(driver.Run("tap Location_3")["ok"]);
        ASSERT_TRUE(driver.Run("wait 0.5")["ok"]);
        engine::Scene& scene = driver.app().scene();
        engine::Object* step = scene.Find(std::to_string(next));
        ASSERT_NE(step, nullptr);
        const auto* area = step->Get<engine::TapArea>();
        ASSERT_NE(area, nullptr);
        // A fingertip anywhere on the stone reaches it: its middle and a little short of each edge.
        const float reach = area->size.x * 0.35f;
        for (const engine::Vec2 at : {engine::Vec2{0, 0}, {-reach, 0}, {reach, 0}, {0, -reach}, {0, reach}}) {
            const engine::TapArea* hit = scene.HitTest(step->ToWorld({area->centre.x + at.x, area->centre.y + at.y}));
            EXPECT_EQ(hit, area) << "at " << at.x << "," << at.y << " the tap lands on "
                                 << (hit ? hit->object().Path() : std::string("nothing"));
        }
        ASSERT_TRUE(driver.Run("tap BackButton")["ok"]);
        ASSERT_TRUE(driver.Run("wait 0.1")["ok"]);
    }
}

}  // namespace
}  // namespace playtest
