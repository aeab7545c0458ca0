#pragma once
/// The paid undo on the level screen's object: every move leaves a record, and the undo button spends the undo
/// price through a gold request; once the server confirms, the newest record's card flies back to where it came
/// from and the score state returns to what it was. Moves that cannot be taken back wipe the history instead.
/// The return flights are in undo_move_flights.cpp.
#include <map>
#include <string_view>

#include "engine/component.h"
#include "engine/template.h"
#include "table/card_motion.h"
#include "table/undo_data.h"

namespace engine {
class Sprite;
}

namespace table {

class Level;
class LevelAnalytics;

class UndoMove : public engine::Component {
  public:
    static constexpr std::string_view UNDO_LOT = "buy_undo_move";
    static constexpr std::string_view UNDO_BUTTON = "UndoButton";
    static constexpr std::string_view UNDO_PRICE = "UndoPrice";
    static constexpr int BACK_DEPTH = 1000;
    /// Added to a bonus card's place in its stack, and to a stock card's, for the depth it returns to.
    static constexpr int STACK_DEPTH_BASE = 100;

    /// The history: keys 0, 1, 2 … in the order of the moves, the newest last.
    std::map<int, UndoData> undoData;
    engine::Ref<Level> m_level;
    /// The gold shop, opened when gold falls short.
    engine::Template wndShop;
    /// Asks before gold is spent; without one the undo button spends at once.
    engine::Template confirmWindow;
    /// The price badge of the undo button.
    engine::Ref<engine::Sprite> goldBarSprite;
    engine::Ref<LevelAnalytics> analytics;

    /// Records a move about to happen, or wipes the history for a move that cannot be taken back.
    void Save(int numCard, LocationCard location);
    void Clear();
    /// The undo button's tap.
    void Undo();
    /// Spends the price for the newest record; the confirmation window's button, or the undo button without one.
    void BuyUndoMove();
    /// On the server's confirmation: the newest record's card flies back, once no card is moving.
    void BuyUndoMoveDone();
    void StatusUndoButton();
    void GoldBarStatus();

    void FinishedMoveCard();
    void FinishedMovePack();
    void FinishedMoveBonusCard();
    void FinishedMoveDeferCard();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Level& level();
    bool CanBuy() const;
    /// The newest record, taken back as its return flight lands.
    const UndoData& Newest() const { return undoData.rbegin()->second; }
    void Forget();
    void Perform();
    void FlyBack(engine::Object& card, engine::Vec3 to, engine::Vec3 scale, void (UndoMove::*landing)());
    void RestorePileCard(const UndoData& record);
    void LandOnStock();
};

}  // namespace table
