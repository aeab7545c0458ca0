// The wheel of fortune: the odds of its draw, the slow-down that rests on the drawn sector, and the window's day:
// the free spin, the bought spin, the free-spin sector, leaving in mid-spin, and the reward window.
#include "meta/wheel/spin_wheel.h"

#include <gmock/gmock.h>

#include <cmath>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/game/game_manager.h"
#include "meta/level_meta_fixture.h"
#include "meta/wheel/fortune_reward.h"
#include "meta/wheel/wheel_rules.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "platform/device.h"

namespace meta::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// One step of a 60 Hz display. The rules are plain functions of state and elapsed time, so their
// tests can run minutes of wheel in a tight loop with no scene.
constexpr float FRAME = 1.0f / 60;

TEST(WheelRules, OneDrawInAHundredTakesARareSectorAndTheOthersShareEvenly) {
    // The fixed seed makes the counts the same on each run, so the tolerances below can't fail now
    // and then by bad luck.
    platform::Random random(11);
    const std::array<int, 5> rare{1, 3, 5, 6, 7};
    const std::array<int, 3> common{0, 2, 4};
    std::array<int, 8> drawn{};
    constexpr int DRAWS = 300000;
    for (int i = 0; i < DRAWS; ++i)
        ++drawn[static_cast<std::size_t>(wheel::DrawSector(random, rare, common))];
    // Each of the three common sectors should get 300000 * 0.99 / 3 = 99000 draws, give or take
    // 1500.
    for (int sector : common)
        EXPECT_NEAR(drawn[static_cast<std::size_t>(sector)], DRAWS * 0.99 / 3, DRAWS * 0.005) << sector;
    // Each of the five rare sectors should get 300000 * 0.01 / 5 = 600 draws, give or take 180.
    // The wide margin is needed because so few draws land here.
    for (int sector : rare)
        EXPECT_NEAR(drawn[static_cast<std::size_t>(sector)], DRAWS * 0.01 / 5, DRAWS * 0.0006) << sector;
}

TEST(WheelRules, TheSlowDownRestsExactlyOnTheDrawnSectorAfterFourToFiveTurns) {
    // Sector 2 lies at 90 degrees, and 90 - 4 * 360 = -1350. The angle falls as the wheel turns,
    // so a target lies below any start from 0 to 360.
    EXPECT_EQ(wheel::TargetAngle(2), -1350);
    for (int target = 0; target < wheel::SECTORS; ++target)
        for (float start : {0.f, 10.f, 179.5f, 359.9f}) {
            SCOPED_TRACE(::testing::Message() << "sector " << target << " from " << start);
            wheel::SlowDown slow{wheel::FULL_SPEED, start, wheel::TargetAngle(target)};
            int frames = 0;
            // The cap of 3600 frames, one minute of wheel time, turns a slow-down that never ends
            // into a failed ASSERT instead of a hanging test.
            while (!slow.Done() && frames < 60 * 60) {
                slow = wheel::Step(slow, FRAME);
                ++frames;
            }
            ASSERT_TRUE(slow.Done());
            // Exact equality is meant: the last step has to land on the target itself and not
            // merely near it, since the resting angle is what the player reads as the prize.
            EXPECT_EQ(wheel::Normalized(slow.current_angle), static_cast<float>(target) * wheel::SECTOR_DEGREES);
            const float turned = start - slow.current_angle;
            // The shortest way is from 0 to sector 7, whose target is 315 - 1440 = -1125, so 1125
            // degrees. The longest is from 359.9 to sector 0 at -1440, so 1799.9.
            EXPECT_GE(turned, 1125);
            EXPECT_LE(turned, 1800);
        }
    // Sector 2 from 10 is one of the cases above, and the ASSERT there leaves the test if a case
    // doesn't end, so this loop can do without a cap. The way is 10 - (-1350) = 1360.
    wheel::SlowDown fromTen{wheel::FULL_SPEED, 10, wheel::TargetAngle(2)};
    while (!fromTen.Done())
        fromTen = wheel::Step(fromTen, FRAME);
    EXPECT_EQ(10 - fromTen.current_angle, 1360);
}

TEST(WheelRules, TheSpeedUpReachesFullSpeedInAboutTwoSeconds) {
    float speed = 0;
    int frames = 0;
    while (speed < wheel::FULL_SPEED) {
        speed = wheel::SpeedUp(speed, FRAME);
        ++frames;
    }
    // At 60 frames a second the tolerance admits 131 to 136 frames. SpinToTheEnd waits 3 seconds
    // on the strength of this figure, so a slower speed-up has to lengthen that wait too.
    EXPECT_NEAR(frames * FRAME, 2.22, 0.05);
}

class Wheel : public LevelMetaTest {
  protected:
    Wheel() {
        server = &GoOnline();
        store().gold = 100;
        scene().Create("Analytics").Add<online::DevtodevTarnwick>();
        // The builder reads rewardWindow through this, and that member is assigned only further
        // down, so the builder must not run before the constructor is through.
        wheelWindow = WindowWith("SpinWheelWindow", [this](engine::Object& root) {
            auto& wheelOf = root.Add<SpinWheel>();
            engine::Object& panel = *root.FindChild("Popup");
            wheelOf.wheel = panel.AddChild("Wheel").ref();
            // The five fields have the same type, so pointers to members let one loop make each
            // child and store its reference. A new button of that type needs only another pair.
            for (auto [name, field] :
                 {std::pair{"SpinButton", &SpinWheel::spinButton}, std::pair{"StopButton", &SpinWheel::stopButton},
                  std::pair{"BuyButton", &SpinWheel::buyButton}, std::pair{"FreeCounter", &SpinWheel::freeCounter},
                  std::pair{"Locker", &SpinWheel::locker}})
                wheelOf.*field = panel.AddChild(name).ref();
            wheelOf.seedCounter = engine::RefTo(panel.AddChild("SeedCounter").Add<engine::Label>());
            wheelOf.wndReward = rewardWindow;
            wheelOf.wndShop = Window("ShopGoldWindow");
        });
        rewardWindow = WindowWith("FortuneRewardWindow", [](engine::Object& root) {
            auto& reward = root.Add<FortuneReward>();
            // Icons and effects start inactive, so one that a test finds active was switched on by
            // the reward window. Every icon gets a label, even where no gold is won, because the
            // tests read the text under whichever icon is shown.
            for (std::size_t i = 0; i < 4; ++i) {
                engine::Object& icon = root.AddChild("Icon" + std::to_string(i));
                icon.SetActive(false);
                reward.rewardIcon[i] = icon.ref();
                icon.AddChild("GoldNumber").Add<engine::Label>();
                engine::Object& effect = root.AddChild("Effect" + std::to_string(i));
                effect.SetActive(false);
                reward.magicCardEffect[i] = effect.ref();
            }
        });
    }
    // The second of running time lets the window start up before a test looks at its buttons.
    // Close an earlier wheel window first, or the search by type may find that one. The returned
    // reference is dead once the window closes.
    SpinWheel& Open() {
        manager().AddWindow(wheelWindow, false);
        RunFor(1);
        return *scene().FindOfType<SpinWheel>();
    }
    static bool Shown(const engine::Ref<engine::Object>& object) { return object->activeSelf(); }
    /// Spins at full speed, stops and lets the wheel come to rest; the wheel's last angle before its window went.
    float SpinToTheEnd(SpinWheel& spinning) {
        spinning.Spin();
        // Three seconds outlast the speed-up of about 2.2, so Stop meets a wheel at full speed.
        RunFor(3);
        EXPECT_TRUE(Shown(spinning.stopButton));
        spinning.Stop();
        // The window closes by itself after the wheel rests and takes the disc with it. This
        // reference then tests false and ends the loop, whereas `spinning` would dangle.
        engine::Ref<engine::Object> disc = spinning.wheel;
        // No sector lies at -1, so a disc that vanished before its first reading can't pass for a
        // result.
        float angle = -1;
        // The last degrees pass slowly, as the pointer ticks towards the prize.
        for (int frame = 0; frame < 60 * 60 && disc; ++frame) {
            // Read before the frame runs, because the disc may be gone after it. The last value
            // kept is therefore the resting angle.
            angle = wheel::Normalized(disc->localRotation());
            Frames(1);
        }
        RunFor(1);
        return angle;
    }

    RecordingServer* server = nullptr;
    engine::Template wheelWindow, rewardWindow;
};

TEST_F(Wheel, TheDaysFreeSpinRestsOnTheDrawnSectorSendsThePrizeAndShowsIt) {
    SpinWheel& spinning = Open();
    EXPECT_TRUE(Shown(spinning.spinButton));
    EXPECT_TRUE(Shown(spinning.freeCounter));
    EXPECT_FALSE(Shown(spinning.buyButton));
    const float rest = SpinToTheEnd(spinning);
    // The draw isn't fixed here, so the expected angle and lot are worked out from the sector that
    // the game stored.
    const int target = store().reward_index;
    EXPECT_EQ(rest, static_cast<float>(target) * wheel::SECTOR_DEGREES);
    EXPECT_EQ(store().counter_spin_wheel, 1);
    EXPECT_THAT(server->calls, Contains("WheelData(" + store().wheel_lot[static_cast<std::size_t>(target)] + ")"));
    EXPECT_EQ(scene().FindOfType<SpinWheel>(), nullptr) << "the wheel window closes";
    engine::Object* reward = scene().Find("FortuneRewardWindow(Clone)");
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->FindChild("Icon0")->activeSelf());
    // Even sectors show a magic card, with the effect at half the sector's number: sector 4 lights
    // Effect2. The test counts on the draw landing on one of these.
    EXPECT_TRUE(reward->FindChild("Effect" + std::to_string(target / 2))->activeSelf());
    EXPECT_THAT(devtodev.events, Contains(HasSubstr("Price=free")));
}

TEST_F(Wheel, TheRewardWindowShowsEachSectorsPrize) {
    // A null effect means there is none to check, while an empty gold text is compared too and so
    // proves that no amount is shown.
    const struct {
        int sector;
        const char* icon;
        const char* effect;
        const char* gold;
    } cases[] = {{0, "Icon0", "Effect0", ""}, {1, "Icon1", nullptr, "9"},  {2, "Icon0", "Effect1", ""},
                 {3, "Icon1", nullptr, "18"}, {4, "Icon0", "Effect2", ""}, {5, "Icon2", nullptr, ""},
                 {6, "Icon0", "Effect3", ""}, {7, "Icon3", nullptr, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sector);
        // The window takes its prize from the store, so the sector is set before the window is
        // added. No frame runs before the checks, so it must fill itself while being added.
        store().reward_index = c.sector;
        engine::Object& window = *manager().AddWindow(rewardWindow, false);
        int icons = 0;
        for (const auto& child : window.children())
            if (child->name().starts_with("Icon") && child->activeSelf()) ++icons;
        EXPECT_EQ(icons, 1);
        EXPECT_TRUE(window.FindChild(c.icon)->activeSelf());
        if (c.effect) {
            EXPECT_TRUE(window.FindChild(c.effect)->activeSelf());
        }
        EXPECT_EQ(window.FindChild(std::string(c.icon) + "/GoldNumber")->Get<engine::Label>()->text, c.gold);
        window.Destroy();
        Frames(1);
    }
}

TEST_F(Wheel, TheFreeSpinSectorGivesAnotherSpinAndSendsNothing) {
    // With the whole list at 7, a draw from it gives the free-spin sector whatever the random
    // number.
    store().percent_99 = {7, 7, 7};
    SpinWheel& spinning = Open();
    SpinToTheEnd(spinning);
    EXPECT_EQ(store().reward_index, 7);
    // A counter of 0 means that a spin is available and 1 that it is used, so this sector leaves
    // the player where the day began.
    EXPECT_EQ(store().counter_spin_wheel, 0);
    EXPECT_THAT(server->calls, ::testing::Not(Contains(HasSubstr("WheelData"))));
    Open();
    EXPECT_TRUE(Shown(scene().FindOfType<SpinWheel>()->spinButton));
}

TEST_F(Wheel, ASpinIsBoughtWithGoldOrTheShopOpensAndABoughtSpinIsReportedWithItsPrice) {
    // Marks the day as begun. Otherwise opening the window would count as the first of a new day
    // and put the counter saved next back to 0.
    store().RestartDate();
    store().SaveCounterSpinWheel(1);
    // One gold short of the price of 15; the exact 15 further down must be enough.
    store().gold = 14;
    SpinWheel& spinning = Open();
    EXPECT_FALSE(Shown(spinning.spinButton));
    EXPECT_TRUE(Shown(spinning.buyButton));
    EXPECT_EQ(spinning.seedCounter->text, "Store/PaidSpin");
    spinning.BuySpinWheel();
    Frames(1);
    EXPECT_NE(scene().Find("ShopGoldWindow(Clone)"), nullptr);
    EXPECT_THAT(server->calls, ::testing::Not(Contains("GoldData(buy_spin_wheel)")));

    store().gold = 15;
    spinning.BuySpinWheel();
    EXPECT_THAT(server->calls, Contains("GoldData(buy_spin_wheel)"));
    // Asking to buy doesn't grant the spin. The server's success event does, and the test raises
    // it by hand.
    core::EventManager::TriggerEvent(scene(), core::ServerResultEvent::GoldData_wheel_success);
    EXPECT_EQ(store().counter_spin_wheel, 0);
    EXPECT_TRUE(Shown(spinning.spinButton));
    SpinToTheEnd(spinning);
    EXPECT_THAT(devtodev.events, Contains(HasSubstr("Price=15 gold bars")));
}

TEST_F(Wheel, LeavingInMidSpinForfeitsTheSpinAndSendsNoPrize) {
    SpinWheel& spinning = Open();
    spinning.Spin();
    // The wheel is at full speed and Stop was never pressed when the player goes back.
    RunFor(3);
    Back();
    RunFor(1);
    EXPECT_EQ(scene().FindOfType<SpinWheel>(), nullptr);
    EXPECT_EQ(store().counter_spin_wheel, 1);
    EXPECT_THAT(server->calls, ::testing::Not(Contains(HasSubstr("WheelData"))));
    EXPECT_EQ(scene().Find("FortuneRewardWindow(Clone)"), nullptr);
}

TEST_F(Wheel, TheFirstOpeningOnANewDayGivesTheFreeSpinBack) {
    SpinToTheEnd(Open());
    EXPECT_EQ(store().counter_spin_wheel, 1);
    EXPECT_FALSE(Shown(Open().spinButton));
    // Past midnight: the daily reset runs before the buttons are drawn.
    scene().FindOfType<SpinWheel>()->ExitWindow();
    RunFor(1);
    // A full day of 86400 seconds changes the date whatever time the test clock started at.
    wallClock.Advance(86400);
    SpinWheel& tomorrow = Open();
    EXPECT_EQ(store().counter_spin_wheel, 0);
    EXPECT_TRUE(Shown(tomorrow.spinButton));
    EXPECT_TRUE(Shown(tomorrow.freeCounter));
}

TEST_F(Wheel, OfflineTheWindowSaysSoAndOffersNoSpin) {
    // Has to come before Open, as the window chooses its buttons while opening.
    reachability.Set(false);
    SpinWheel& spinning = Open();
    EXPECT_FALSE(Shown(spinning.spinButton));
    EXPECT_FALSE(Shown(spinning.buyButton));
    EXPECT_TRUE(Logged("error_intenet") > 0);
}

}  // namespace
}  // namespace meta::testing
