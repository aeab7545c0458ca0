#pragma once
/// One move that the paid undo can take back: where the card was, and the score state before the move.
#include "engine/object.h"
#include "engine/ref.h"
#include "table/card_vocabulary.h"

namespace table {

struct UndoData {
    LocationCard location = LocationCard::Card;
    /// In the bonus stack for a bonus card, else in the level's cards.
    int numCard = 0;
    int value = 0;
    RowCard row = RowCard::None;
    ColumnCard column = ColumnCard::None;
    /// The drawing depth the card gets back.
    int layer = 0;
    int currentCard = 0;
    engine::Ref<engine::Object> currentCardObj;
    int scoreBonus = 0;
    int countPrizeCard = 0;
    int cardBlue = 0;
    bool cardBlueCombo = false;
    int steps = 0;
    int maxCombo = 0;
    bool comboBlue = false;
    bool isCombo = false;
    int score = 0;
};

}  // namespace table
