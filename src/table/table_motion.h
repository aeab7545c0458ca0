#pragma once
/// What is moving on the table: card flights, page turns, a Steal's run and undo flights. One move at a time: while
/// a card flies to the pile a stock tap waits for its landing, while a page turns or a Steal runs nothing takes a
/// tap, and the end test waits until the last card has landed.
#include <functional>
#include <memory>

namespace table {

struct MotionState;

class TableMotion {
  public:
    enum class Kind {
        /// A grid card flying to the pile: the stock may be tapped, and that tap waits for the landing.
        Flight,
        /// Every other move: a page turn, a bonus card's flight, a Steal's run, an undo's return flight.
        Blocking,
    };

    /// Held for as long as a move lasts. Letting it go without `Land` (the card was destroyed, the routine
    /// stopped) ends the move without running what waits for it.
    class Token {
      public:
        Token() = default;
        Token(Token&& other) noexcept;
        Token& operator=(Token&& other) noexcept;
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        ~Token() { Drop(); }

        explicit operator bool() const { return !state_.expired() && held_; }
        /// Ends the move and, when it was the last, runs what waited for the table to settle.
        void Land();
        /// Ends the move quietly.
        void Drop();

      private:
        friend class TableMotion;
        Token(std::weak_ptr<MotionState> state, Kind kind) : state_(std::move(state)), kind_(kind), held_(true) {}
        std::weak_ptr<MotionState> state_;
        Kind kind_ = Kind::Flight;
        bool held_ = false;
    };

    TableMotion();

    Token Begin(Kind kind);
    /// Anything under way.
    bool Busy() const;
    /// A move under way that takes every tap.
    bool Blocking() const;
    int flights() const;

    /// Runs `action` once the table has settled: at once when nothing moves. Actions run in the order given; one
    /// that starts a move leaves the rest waiting for that move too.
    void WhenSettled(std::function<void()> action);
    /// The end test, once, when the table settles; asking again while it waits changes nothing.
    void VerifyWhenSettled(std::function<void()> verify);
    /// A stock or aside tap during a flight: one waits for the landing, the end test first. False when one waits
    /// already, and the tap is dropped.
    bool QueueTap(std::function<void()> tap);
    bool tapWaiting() const;
    /// Runs what waits when nothing moves.
    void Settle();
    /// A new deal: nothing moves and nothing waits.
    void Reset();

  private:
    std::shared_ptr<MotionState> state_;
};

}  // namespace table
