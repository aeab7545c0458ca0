#include "table/attempt.h"

namespace table {

void Attempt::Deal() {
    stage_ = Stage::Open;
    lifeSpent_ = false;
    // The count goes on across deals, so that a wait left over from the last attempt is never taken for this one.
    ++runOut_;
}

bool Attempt::RunOutOfMoves() {
    if (stage_ != Stage::Open) return false;
    stage_ = Stage::OutOfMoves;
    ++runOut_;
    return true;
}

void Attempt::PlayOn() {
    if (stage_ == Stage::OutOfMoves) stage_ = Stage::Open;
}

bool Attempt::End(bool won) {
    if (Ended()) return false;
    stage_ = won ? Stage::Won : Stage::Lost;
    return true;
}

}  // namespace table
