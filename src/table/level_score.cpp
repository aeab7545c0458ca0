// The screen's side of the score: the points of a played card floating over it, the score label, the progress
// bar with its three star marks, and the block on card taps while a move is under way.
#include <fmt/format.h>

#include "engine/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/click_sound.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"
#include "table/guarded.h"
#include "table/level.h"
#include "table/message_activate.h"

namespace table {
namespace {

constexpr const char* LIT_STAR = "star_4_normal";
constexpr float FLOATING_TEXT_RISE = 50;
constexpr float FLOATING_TEXT_Z = -10;
constexpr float THIRD_STAR_PROGRESS = 1;

/// The star marks of each threshold: one for the first, two for the second, three for the third.
constexpr std::array<std::string_view, 1> FIRST_MARKS{"OneStar"};
constexpr std::array<std::string_view, 2> SECOND_MARKS{"TwoStar", "TwoStar2"};
constexpr std::array<std::string_view, 3> THIRD_MARKS{"ThreeStar", "ThreeStar2", "ThreeStar3"};

void RenameBelow(engine::Object& object, const std::string& suffix) {
    for (const auto& child : object.children()) {
        child->SetName(child->name() + suffix);
        RenameBelow(*child, suffix);
    }
}

}  // namespace

void Level::CalculationScore(int numCard) {
    const rules::ScoredCard scored =
        rules::CalculationScore(*this, level, level.cards.at(static_cast<std::size_t>(numCard)));
    if (scored.message != rules::ComboMessage::None)
        if (MessageActivate* bubble = MessageActivate::OfScene(scene()))
            bubble->ShowMessage(scored.message == rules::ComboMessage::Combo ? MessageActivate::Message::Combo
                                                                             : MessageActivate::Message::BlueCardCombo);
    CalculationProgress();
    ShowFloatingText(numCard, std::to_string(scored.points));
    ShowScore();
    ShowProgress();
}

void Level::CalculationScoreUndo(const UndoData& unData) {
    scoreBonus = unData.scoreBonus;
    countPrizeCard = unData.countPrizeCard;
    cardBlue = unData.cardBlue;
    cardBlueCombo = unData.cardBlueCombo;
    Steps = unData.steps;
    maxCombo = unData.maxCombo;
    comboBlue = unData.comboBlue;
    isCombo = unData.isCombo;
    Score = unData.score;
    CalculationProgress();
    ShowScore();
    ShowProgress();
}

void Level::ResetSteps() {
    rules::ResetSteps(*this);
}

int Level::GetStars() const {
    return rules::GetStars(Score, level);
}

void Level::CalculationProgress() {
    progress = rules::CalculationProgress(Score, level);
}

void Level::ShowScore() {
    if (engine::Object* score = scene().Find("ScoreLabel"))
        if (auto* label = score->Get<engine::Label>()) label->text = std::to_string(Score);
}

void Level::ShowProgress() {
    if (engine::Object* bar = scene().Find("LevelProgressBar"))
        if (auto* widget = bar->Get<engine::ProgressBar>()) widget->SetValue(progress);
    const auto light = [this](std::span<const std::string_view> marks, bool& unannounced) {
        std::vector<engine::Object*> lit;
        for (std::string_view name : marks)
            if (engine::Object* mark = scene().Find(name)) {
                if (auto* sprite = mark->Get<engine::Sprite>()) sprite->name = LIT_STAR;
                lit.push_back(mark);
            }
        if (!unannounced) return;
        unannounced = false;
        for (engine::Object* mark : lit)
            Announce(*mark);
        // The sound comes from the first mark, after the pulses have started.
        if (!lit.empty())
            if (auto* sound = lit.front()->Get<engine::ClickSound>()) sound->Play();
    };
    if (Score >= level.progress1Star) light(FIRST_MARKS, soundFlag1);
    if (Score >= level.progress2Star) light(SECOND_MARKS, soundFlag2);
    if (progress >= THIRD_STAR_PROGRESS) light(THIRD_MARKS, soundFlag3);
}

void Level::ShowFloatingText(int numCard, std::string text) {
    engine::Object* content = scene().Find(CONTENT);
    const auto index = static_cast<std::size_t>(numCard);
    engine::Object* played = index < cardsLevel.size() ? cardsLevel[index].TryGet() : nullptr;
    if (!HUD || !content || !played) return;
    engine::Object& floating = scene().Instantiate(HUD, content);
    const std::string suffix = fmt::format("_{}", numCard);
    floating.SetName("HUD" + suffix);
    RenameBelow(floating, suffix);
    if (auto* label = floating.GetInChildren<engine::Label>(true)) {
        label->text += text;
        label->color = engine::WHITE;
    }
    floating.SetLocalScale(engine::Vec3{1, 1, 1});
    const engine::Vec3 at = played->localPosition();
    floating.SetLocalPosition({at.x, at.y + FLOATING_TEXT_RISE, FLOATING_TEXT_Z});
    floating.SetActive(true);
}

void Level::BlockCards(bool allCards) {
    const auto block = [](const engine::Ref<engine::Object>& cardObject) {
        if (auto* button = cardObject.Get()->Get<engine::Button>()) button->isEnabled = false;
    };
    const std::string warning =
        fmt::format("### Try_Catch_Exeption Level.BlockCards({}) ", allCards ? "True" : "False");
    Guarded(warning + "#cardsLevel# ", [&] {
        for (std::size_t i = 0; i < cardsLevel.size() && i < level.cards.size(); ++i)
            if (allCards || level.cards[i].OnGrid()) block(cardsLevel[i]);
    });
    Guarded(warning + "#bonusCardsLevel# ", [&] {
        for (const auto& bonus : bonusCardsLevel)
            block(bonus);
    });
}

}  // namespace table
