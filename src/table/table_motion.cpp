/*
 * Counts the moves under way and holds callbacks back until both counters are zero. Begin raises a
 * counter and hands out a Token; landing or dropping the token lowers it once, and Land also
 * drives the Settle loop, which runs the end test, then the tap, then the queued actions. Tokens
 * hold the state weakly, so replacing it in Reset cuts off those of the earlier deal.
 */
#include "table/table_motion.h"

#include <deque>
#include <utility>

namespace table {

struct MotionState {
    int flights = 0;
    int blocking = 0;
    std::function<void()> verify;
    std::function<void()> tap;
    std::deque<std::function<void()>> waiting;
    bool settling = false;

    bool Busy() const { return flights > 0 || blocking > 0; }
    void End(TableMotion::Kind kind) { --(kind == TableMotion::Kind::Flight ? flights : blocking); }
};

namespace {

// Busy is tested again before each callback, so when the first of two actions begins a move, the
// second waits for a later Settle. A nested call returns at once and leaves its work to the loop
// already running. Each callback leaves its slot before it runs, so it may queue a successor.
void Settle(const std::shared_ptr<MotionState>& held) {
    // Held by the call, as an action may reset what waits.
    const std::shared_ptr<MotionState> state = held;
    if (state->settling) return;
    state->settling = true;
    // The end test first: a tap that waited for a landing comes after the verdict on that landing.
    while (!state->Busy()) {
        if (auto verify = std::exchange(state->verify, nullptr)) {
            verify();
        } else if (auto tap = std::exchange(state->tap, nullptr)) {
            tap();
        } else if (!state->waiting.empty()) {
            auto action = std::move(state->waiting.front());
            state->waiting.pop_front();
            action();
        } else {
            break;
        }
    }
    state->settling = false;
}

}  // namespace

// The source gives up held_, so its destructor does not end the move a second time.
TableMotion::Token::Token(Token&& other) noexcept
    : state_(std::move(other.state_)), kind_(other.kind_), held_(std::exchange(other.held_, false)) {}

TableMotion::Token& TableMotion::Token::operator=(Token&& other) noexcept {
    if (this != &other) {
        Drop();
        state_ = std::move(other.state_);
        kind_ = other.kind_;
        held_ = std::exchange(other.held_, false);
    }
    return *this;
}

void TableMotion::Token::Drop() {
    if (!held_) return;
    held_ = false;
    if (auto state = state_.lock()) state->End(kind_);
}

void TableMotion::Token::Land() {
    auto state = state_.lock();
    Drop();
    if (state) table::Settle(state);
}

TableMotion::TableMotion() : state_(std::make_shared<MotionState>()) {}

TableMotion::Token TableMotion::Begin(Kind kind) {
    // The caller must keep the token: a discarded one ends the move at once through its
    // destructor.
    ++(kind == Kind::Flight ? state_->flights : state_->blocking);
    return Token(state_, kind);
}

bool TableMotion::Busy() const {
    return state_->Busy();
}

bool TableMotion::Blocking() const {
    return state_->blocking > 0;
}

int TableMotion::flights() const {
    return state_->flights;
}

void TableMotion::WhenSettled(std::function<void()> action) {
    state_->waiting.push_back(std::move(action));
    Settle();
}

void TableMotion::VerifyWhenSettled(std::function<void()> verify) {
    if (!state_->verify) state_->verify = std::move(verify);
    Settle();
}

// Stores the tap without settling, so it counts on a move under way whose landing will run it.
bool TableMotion::QueueTap(std::function<void()> tap) {
    if (state_->tap) return false;
    state_->tap = std::move(tap);
    return true;
}

bool TableMotion::tapWaiting() const {
    return static_cast<bool>(state_->tap);
}

void TableMotion::Settle() {
    table::Settle(state_);
}

void TableMotion::Reset() {
    // Tokens of the old deal still held lapse against the old state.
    state_ = std::make_shared<MotionState>();
}

}  // namespace table
