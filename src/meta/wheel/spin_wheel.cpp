/*
 * Runs the wheel window from the first tap to the prize. Spin starts WheelRoutine, which counts
 * the spin, speeds the disc up, turns it until Stop sets stoped, and slows it onto a drawn sector;
 * then the prize is passed to the store and the reward window opens. When no free spin is left,
 * BuySpinWheel asks the store for one, and BuySpinWheelDone grants it on the success event.
 * UpdateCounters picks the buttons and labels to show from the connection, the spin counter and
 * the stop button.
 */
#include "meta/wheel/spin_wheel.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/events/server_result_event.h"
#include "core/game/game_manager.h"
#include "core/player/social_manager.h"
#include "core/windows/add_window.h"
#include "core/windows/service_error_code.h"
#include "core/windows/window_animation.h"
#include "engine/localization/localization_store.h"
#include "engine/scene.h"
#include "online/analytics/devtodev_tarnwick.h"
#include "platform/services.h"

namespace meta {
namespace {

constexpr const char* PRICE_PLACE = "{price}";
constexpr const char* FREE_PRICE = "free";
constexpr const char* PRICE_UNIT = " gold bars";
constexpr const char* BUY_SPIN_LOT = "buy_spin_wheel";

void Switch(const engine::Ref<engine::Object>& object, bool on) {
    if (engine::Object* target = object.TryGet()) target->SetActive(on);
}

core::SocialManager* Store() {
    return core::SocialManager::Instance;
}

// The counter holds the spins used: with a limit of 1, a count of 0 leaves a spin and 1 leaves
// none. Without a store there is none.
bool FreeSpinLeft() {
    const core::SocialManager* store = Store();
    return store && store->counter_spin_wheel < store->NUM_SPIN_WHEEL;
}

// An empty template opens nothing. Without a game manager the window is added straight to the
// scene.
void Open(engine::Scene& scene, const engine::Template& window) {
    if (!window) return;
    if (core::GameManager* manager = core::GameManager::Instance())
        manager->AddWindow(window, false);
    else
        core::AddWindow(scene, window, false);
}

}  // namespace

void SpinWheel::Awake() {
    if (engine::NamedAnimation* pointer = cursor.TryGet()) pointer->speed = 0;
    if (!core::SocialManager::IsConnection())
        Invoke(
            [] {
                if (core::SocialManager* store = Store()) store->ServicesMessage(core::ServiceErrorCode::error_intenet);
            },
            ERROR_DELAY);
}

void SpinWheel::OnEnable() {
    core::EventManager::StartListening(core::ServerResultEvent::GoldData_wheel_success,
                                       core::Listener(*this, &SpinWheel::BuySpinWheelDone));
    // A spin cut short by hiding the window must not go on, and spinning_ must be cleared, or Spin
    // would refuse to start again.
    StopAllRoutines();
    spinning_ = false;
    // The disc starts turned by a random whole number of sectors; without a random source it keeps
    // its angle.
    if (platform::Random* random = platform::Services::Current().random)
        if (engine::Object* disc = wheel.TryGet())
            disc->SetLocalRotation(static_cast<float>(random->Range(0, wheel::SECTORS)) * wheel::SECTOR_DEGREES);
    for (const auto* button : {&spinButton, &stopButton})
        if (engine::Object* object = button->TryGet()) object->SetLocalScale(1);
    Switch(spinButton, true);
    Switch(stopButton, false);
    Switch(locker, false);
    // Comes before UpdateCounters, so that the counters show the store as this call leaves it.
    if (core::SocialManager* store = Store()) store->RestartDate();
    UpdateCounters();
}

void SpinWheel::OnDisable() {
    core::EventManager::StopListening(core::ServerResultEvent::GoldData_wheel_success,
                                      core::Listener(*this, &SpinWheel::BuySpinWheelDone));
}

// Hides both counters, then shows one: the free one while a spin is left, otherwise the price.
// Buying is offered only with a connection, no free spin and no stop button on show.
void SpinWheel::UpdateCounters() {
    const core::SocialManager* store = Store();
    const bool reachable = core::SocialManager::IsConnection();
    const bool free = FreeSpinLeft();
    Switch(freeCounter, false);
    if (engine::Label* label = seedCounter.TryGet()) label->object().SetActive(false);
    Switch(spinButton, reachable && free);
    if (free) {
        Switch(freeCounter, true);
    } else if (engine::Label* label = seedCounter.TryGet()) {
        label->object().SetActive(true);
        std::string text = engine::LocalizationStore::Instance().GetTermTranslation(PAID_SPIN_TERM);
        // With a spin price of 5 the placeholder becomes 5; a translation without the placeholder
        // is shown as it is.
        if (const auto at = text.find(PRICE_PLACE); at != std::string::npos)
            text.replace(at, std::string_view(PRICE_PLACE).size(), std::to_string(store ? store->spin_price : 0));
        label->text = text;
    }
    Switch(buyButton, reachable && !free && !StopShown());
}

bool SpinWheel::StopShown() const {
    const engine::Object* stop = stopButton.TryGet();
    return stop && stop->activeSelf();
}

void SpinWheel::BuySpinWheel() {
    core::SocialManager* store = Store();
    if (!store) return;
    // Gold equal to the price is enough. GoldData only asks for the purchase; the spin itself is
    // granted in BuySpinWheelDone.
    if (store->gold < store->spin_price)
        Open(scene(), wndShop);
    else
        store->GoldData(BUY_SPIN_LOT);
    if (auto* analytics = scene().FindOfType<online::DevtodevTarnwick>()) analytics->WheelOfFortuneBuy();
}

// Setting the counter to 0 is what gives the spin, and bought_ makes the next spin be reported
// with its price.
void SpinWheel::BuySpinWheelDone() {
    if (core::SocialManager* store = Store()) store->SaveCounterSpinWheel(0);
    bought_ = true;
    UpdateCounters();
}

void SpinWheel::Spin() {
    if (spinning_) return;
    spinning_ = true;
    // Cleared before the routine starts, so that the last spin's stop does not end this one.
    stoped = false;
    if (engine::NamedAnimation* pointer = cursor.TryGet()) pointer->SetBool(POINTER_PLAY, true);
    StartRoutine(WheelRoutine());
}

// Only sets a flag. The routine reads it once the disc is at full speed, so an earlier call takes
// effect then.
void SpinWheel::Stop() {
    stoped = true;
}

void SpinWheel::Play(const engine::Ref<engine::Object>& button, const char* clip) const {
    if (engine::Object* object = button.TryGet())
        if (auto* animation = object->Get<engine::NamedAnimation>()) animation->Play(clip);
}

float SpinWheel::WheelAngle() const {
    const engine::Object* disc = wheel.TryGet();
    return disc ? wheel::Normalized(disc->localRotation()) : 0;
}

void SpinWheel::Turn(float degrees) {
    if (engine::Object* disc = wheel.TryGet())
        disc->SetLocalRotation(wheel::Normalized(disc->localRotation() + degrees));
}

engine::Routine SpinWheel::WheelRoutine() {
    core::SocialManager* store = Store();
    // Bought or free, a spin is counted when it starts, so leaving the window in mid-spin does not give it back.
    const bool paid = bought_;
    // Read and cleared at once, so one purchase marks one spin as paid.
    bought_ = false;
    if (store && store->counter_spin_wheel < store->NUM_SPIN_WHEEL)
        store->SaveCounterSpinWheel(store->counter_spin_wheel + 1);
    Switch(locker, true);
    Play(spinButton, HIDE_CLIP);
    // Lets the hide clip finish before the button is switched off. The button is fetched again
    // each frame in case it goes away, and one without an animation is not waited for.
    while (const engine::Object* button = spinButton.TryGet()) {
        const auto* animation = button->Get<engine::NamedAnimation>();
        if (!animation || !animation->IsPlaying(HIDE_CLIP)) break;
        co_await engine::NextFrame();
    }
    Switch(spinButton, false);
    speed = 0;

    while (speed < wheel::FULL_SPEED) {
        co_await engine::NextFrame();
        // Read after the wait, so the turn covers the frame just passed: a speed of 300 over 0.02
        // seconds turns the disc back by 6 degrees.
        const auto frame = static_cast<float>(clock().deltaTime());
        speed = wheel::SpeedUp(speed, frame);
        Turn(-speed * frame);
    }
    Switch(stopButton, true);
    Play(stopButton, SHOW_CLIP);
    Switch(locker, false);
    UpdateCounters();
    while (!stoped) {
        co_await engine::NextFrame();
        Turn(-speed * static_cast<float>(clock().deltaTime()));
    }

    Play(stopButton, HIDE_CLIP);
    // The prize comes from the store's percentages, not from where the disc happens to be; the
    // slowdown then brings the disc to that sector. Without a random source or a store, target
    // keeps its earlier value.
    if (platform::Random* random = platform::Services::Current().random; random && store)
        target = wheel::DrawSector(*random, store->percent_1, store->percent_99);
    target_angle = wheel::TargetAngle(target) + intrigue;
    current_angle = WheelAngle();
    // Starts from the disc's present speed and angle, so the slowdown joins the spin without a
    // jump.
    wheel::SlowDown slow{speed, current_angle, target_angle};
    while (!slow.Done()) {
        co_await engine::NextFrame();
        slow = wheel::Step(slow, static_cast<float>(clock().deltaTime()));
        speed = slow.speed;
        current_angle = slow.current_angle;
        if (engine::Object* disc = wheel.TryGet()) disc->SetLocalRotation(current_angle);
    }

    Switch(stopButton, false);
    UpdateCounters();
    if (!store) co_return;
    // Must be stored before the reward window opens, because that window reads it in Awake.
    store->reward_index = target;
    if (auto* analytics = scene().FindOfType<online::DevtodevTarnwick>())
        analytics->WheelOfFortuneStart(paid ? fmt::format("{}{}", store->spin_price, PRICE_UNIT) : FREE_PRICE);
    const std::string& lot = store->wheel_lot[static_cast<std::size_t>(target)];
    // The free-spin sector is not sent as a lot: setting the counter to 0 gives the spin back
    // directly.
    if (lot == FREE_SPIN_LOT)
        store->SaveCounterSpinWheel(0);
    else
        store->WheelData(lot);
    if (engine::NamedAnimation* pointer = cursor.TryGet()) pointer->SetBool(POINTER_PLAY, false);
    spinning_ = false;
    Open(scene(), wndReward);
    ExitWindow();
}

void SpinWheel::Update() {
    // The pointer's animation slows as the angle moves through a sector: a quarter of the way in,
    // its speed is 1 - 0.25 = 0.75.
    if (engine::NamedAnimation* pointer = cursor.TryGet())
        pointer->speed = 1 - std::fmod(WheelAngle(), wheel::SECTOR_DEGREES) / wheel::SECTOR_DEGREES;
    // The back key is ignored here while a second popup or the shop is open, so it does not close
    // the wheel beneath them.
    if (!BackKeyPressed() || core::GameManager::is_second_popup || core::GameManager::is_shop) return;
    const auto* window = object().GetInParent<core::WindowAnimation>();
    if (!window || window->TakesInput()) ExitWindow();
}

void SpinWheel::ExitWindow() {
    if (auto* window = object().GetInParent<core::WindowAnimation>()) window->CloseWindow(false);
}

}  // namespace meta
