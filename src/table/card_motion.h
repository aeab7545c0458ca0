#pragma once
/// Keeps count of the cards in motion on the table (a flight to the pile or back, a page flip, a Steal strike),
/// so that what must wait for a settled table (the end test, a tap on the stock, a confirmed undo) runs when the
/// last of them has landed. A motion lasts while its landing handle lives; a handle dropped without landing, as
/// when a card is destroyed mid-flight, ends its motion quietly.
#include <functional>
#include <memory>
#include <vector>

namespace table {

class CardMotion {
  public:
    class Landing {
      public:
        ~Landing();
        Landing(const Landing&) = delete;
        Landing& operator=(const Landing&) = delete;
        /// The card has landed and its landing steps are done: once the table is still, the waiting work runs.
        void Land();

        struct State;
        /// Made by Begin only.
        Landing(std::weak_ptr<State> state, int deal) : state_(std::move(state)), deal_(deal) {}

      private:
        std::weak_ptr<State> state_;
        int deal_;
        bool landed_ = false;
    };
    using Handle = std::shared_ptr<Landing>;

    CardMotion();

    /// A card starts to move; keep the handle until it has landed, then call Land on it.
    Handle Begin();
    bool Moving() const;
    /// Runs `action` now when nothing moves, else after the last landing, in the order queued.
    void WhenSettled(std::function<void()> action);
    /// Runs what waits when nothing moves any more; for a motion that ended without landing.
    void Settle();
    /// A new deal: every motion and every waiting action of the last one is forgotten.
    void Reset();

  private:
    std::shared_ptr<Landing::State> state_;
};

}  // namespace table
