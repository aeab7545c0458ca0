#pragma once
/// Where one attempt at a level stands between its deal and its result. However the end test, the continue wait
/// and the give-ups overlap, an attempt ends once (one end bonus, one life, one result window), and each time the
/// moves run out counts once (one failure, one continue window).
namespace table {

class Attempt {
  public:
    enum class Stage {
        /// Being played.
        Open,
        /// The moves ran out: the lose message, the wait and the continue window; play may still go on.
        OutOfMoves,
        Won,
        Lost,
    };

    Stage stage() const { return stage_; }
    /// Neither won nor lost yet.
    bool IsOpen() const { return stage_ == Stage::Open || stage_ == Stage::OutOfMoves; }
    bool Ended() const { return !IsOpen(); }
    bool Lost() const { return stage_ == Stage::Lost; }
    /// The life of the lost attempt has been spent and its lose window may open.
    bool LifeSpent() const { return lifeSpent_; }
    /// Counts the times the moves ran out; a continue wait belongs to the run-out that started it.
    int runOut() const { return runOut_; }

    /// A new deal.
    void Deal();
    /// The moves ran out; true when this starts a new run-out, false while one is already under way.
    bool RunOutOfMoves();
    /// Play goes on: a continue, a booster or an undo gave a move back.
    void PlayOn();
    /// The attempt ends; true for its first end only.
    bool End(bool won);
    void SpendLife() { lifeSpent_ = true; }

  private:
    Stage stage_ = Stage::Open;
    int runOut_ = 0;
    bool lifeSpent_ = false;
};

}  // namespace table
