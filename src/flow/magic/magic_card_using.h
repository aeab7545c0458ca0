#pragma once
/// The effects of the four magic cards on the level in play, on the level screen's object: the aside slot and
/// its layout, the stock's faces shown, the face-down grid cards turned, and every obstacle removed. The deal
/// applies the cards chosen before Play; the in-level buttons apply a card used in play. The tap on the aside
/// slot, which puts the pile card aside or brings it back, is here too.
#include "engine/math.h"
#include "table/level.h"
#include "table/roles/level_magic_cards.h"

namespace flow {

/// Where the stock, the pile and the bonus stack lie, and their frames, in one of the two layouts.
struct StacksLayout {
    engine::Vec2 positionBonusCards, positionPackCards, positionRightCards;
    engine::Vec3 slotBonusCards, slotPackCards, slotRightCards, rotationCard;
};

class MagicCardUsing : public table::LevelMagicCards {
  public:
    /// The layouts with and without the aside slot; the scene sets them for its table.
    StacksLayout asideLayout{{-307, -870}, {-105, -870}, {105, -870},     {-298, 0, 0},
                             {-96, 0, 0},  {113, 0, 0},  {35.9f, -870, 0}};
    StacksLayout normalLayout{{-248, -870}, {-2, -870},  {248, -870},      {-238, 0, 0},
                              {8, 0, 0},    {258, 0, 0}, {146.9f, -870, 0}};

    void InitMagicBackupCard(bool repositionCards) override;
    void InitMagicNextCard(bool inLevel) override;
    void InitMagicTurnCard() override;
    void InitMagicFreeCard() override;
    void MakeCardsFree();
    /// The tap on the aside slot; one made while a card moves takes effect once it has landed.
    void DeferCard();
    /// Whether a remover button is still shown and unblocked, so that the obstacles remover has work.
    bool IsAnyLockLeft() const;
    /// Hides the five remover buttons, as the obstacles remover used in play does.
    void HideRemovers();

  private:
    table::Level* m_level() const;
    /// An aside tap waits for the table to settle; a second tap meanwhile is the same tap.
    bool tapQueued_ = false;
    void PutAside(table::Level& level);
    void BringBack(table::Level& level);
};

/// Whether card `i` of the level is a stock card not yet drawn: off the grid, face down, at or after the stock's
/// top. A grid card dealt face down keeps that status on the pile, so the status alone does not tell.
bool IsUndrawnStockCard(const table::Level& level, std::size_t i);

}  // namespace flow
