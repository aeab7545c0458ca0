#pragma once
/// The magic cards chosen before a level, as the deal applies them: the aside slot, the next stock card shown,
/// the face-up and the obstacles-remover cards. They live with the level flow, on the level screen's object.
#include "engine/component.h"

namespace table {

class LevelMagicCards : public engine::Component {
  public:
    virtual void InitMagicBackupCard(bool isUsing) = 0;
    virtual void InitMagicNextCard(bool isUsing) = 0;
    /// Run when the pile card has landed, as the table is free to play.
    virtual void InitMagicTurnCard() = 0;
    virtual void InitMagicFreeCard() = 0;
};

}  // namespace table
