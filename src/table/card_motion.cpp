#include "table/card_motion.h"

namespace table {

struct CardMotion::Landing::State {
    int moving = 0;
    /// Counts the deals, so that a handle of an earlier deal changes nothing.
    int deal = 0;
    std::vector<std::function<void()>> waiting;
    bool settling = false;
};

namespace {

using State = CardMotion::Landing::State;

/// Runs the waiting actions while nothing moves; an action that starts a motion holds back the rest.
void RunWaiting(State& state) {
    if (state.settling) return;
    state.settling = true;
    const int deal = state.deal;
    while (state.moving == 0 && !state.waiting.empty() && state.deal == deal) {
        auto action = std::move(state.waiting.front());
        state.waiting.erase(state.waiting.begin());
        action();
    }
    state.settling = false;
}

}  // namespace

CardMotion::Landing::~Landing() {
    if (landed_) return;
    // Dropped without landing: the motion ends, but nothing runs from a destructor.
    if (auto state = state_.lock(); state && state->deal == deal_) --state->moving;
}

void CardMotion::Landing::Land() {
    if (landed_) return;
    landed_ = true;
    const auto state = state_.lock();
    if (!state || state->deal != deal_) return;
    --state->moving;
    RunWaiting(*state);
}

CardMotion::CardMotion() : state_(std::make_shared<Landing::State>()) {}

CardMotion::Handle CardMotion::Begin() {
    ++state_->moving;
    return std::make_shared<Landing>(state_, state_->deal);
}

bool CardMotion::Moving() const {
    return state_->moving > 0;
}

void CardMotion::WhenSettled(std::function<void()> action) {
    state_->waiting.push_back(std::move(action));
    Settle();
}

void CardMotion::Settle() {
    // Held, so that an action that starts a new deal leaves the state alive.
    const auto state = state_;
    RunWaiting(*state);
}

void CardMotion::Reset() {
    ++state_->deal;
    state_->moving = 0;
    state_->waiting.clear();
}

}  // namespace table
