#pragma once
// A level screen on a scene of its own: the event bus, the interface roots, the game manager and the player-state
// store over device stand-ins (offline, a manual clock, scripted random draws), the screen's named labels and
// marks, and a card template with every overlay. A test writes its level records and deals one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "engine/assets.h"
#include "engine/scene.h"
#include "platform/memory_store.h"
#include "platform/services.h"
#include "table/card_builders.h"
#include "table/level.h"

namespace table::testing {

/// A card of a level record, written as the tests need it.
ItemCard Grid(NameCard face, int row, int column, int layer = 0, StateCard state = StateCard::Normal,
              UnderCard under = UnderCard::None, TypeCard type = TypeCard::Normal);

/// One row of face-up cards over nothing, a pile card and a stock: the simplest level to play.
LevelObject Row(std::vector<NameCard> grid, NameCard pile, std::vector<NameCard> stock);

class LevelTest : public ::testing::Test {
  protected:
    static constexpr double FRAME = 1.0 / 60;

    LevelTest();
    ~LevelTest() override;

    void Frames(int count = 1);
    void RunFor(double seconds);

    /// Sets the records and the level (1-based) and shows the screen, which deals it.
    void Deal(std::vector<LevelObject> levels, int currentLevel = 1);
    /// Deals and lets the flights end.
    void DealAndSettle(std::vector<LevelObject> levels, int currentLevel = 1);
    /// A tap on a card slot or a bonus card, as the scene hit-tests it.
    void TapCard(int slot);
    void TapBonus(int index);
    void Back();

    engine::Object& CardObject(int slot) const { return *level().cardsLevel.at(static_cast<std::size_t>(slot)); }
    std::string SpriteOf(const engine::Object& object) const;
    std::string Text(std::string_view labelName) const;
    bool Shown(std::string_view name) const { return scene().Find(name) != nullptr; }
    bool Enabled(int slot) const;
    std::vector<std::string> Windows() const;
    int Lives() const { return store().life; }
    int Failures() const { return manager().numberFailedAttempts(); }
    /// Log lines of the run that contain `part`.
    int Logged(std::string_view part) const;

    engine::Scene& scene() const { return *scene_; }
    Level& level() const { return *level_; }
    core::SocialManager& store() const { return *store_; }
    core::GameManager& manager() const { return *manager_; }
    engine::Object& screen() const { return level_->object(); }
    /// A window template that takes no input of its own, named as the level screen opens it.
    static engine::Template Window(std::string name);

    std::vector<std::string> lines, warnings;
    /// The random draws the shuffles take: always the lowest, unless a test scripts them.
    std::function<int(int, int)> draw = [](int from, int) { return from; };

    platform::MemoryStore secure, preferences;
    platform::ManualClock wallClock{1'798'761'600};
    platform::FixedReachability reachability{false};
    platform::Random random{7};
    platform::Services services;
    engine::PlainAssets assets;

  private:
    void BuildScreen();

    std::unique_ptr<platform::Services::Install> installed_;
    std::unique_ptr<engine::Scene> scene_;
    core::SocialManager* store_ = nullptr;
    core::GameManager* manager_ = nullptr;
    Level* level_ = nullptr;
    int logId_ = 0;
};

}  // namespace table::testing
