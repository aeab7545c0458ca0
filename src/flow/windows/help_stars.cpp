/*
 * Writes the star threshold of the current level into a label, or puts the label's own text back.
 * That text is stored at Awake, before the first enabling can overwrite it, and the choice is made
 * anew at each enabling.
 */
#include "flow/windows/help_stars.h"

#include <array>

#include "engine/object.h"
#include "engine/widgets/drawing/label.h"
#include "flow/common/level_flow.h"

namespace flow {
namespace {

/// Levels up to this 0-based index tell their thresholds.
constexpr int LAST_HELPED_LEVEL = 6;

// A row ties an object name to its term and, through a member pointer, to the record field with
// the threshold, so one lookup serves all three labels.
struct HelpLabel {
    std::string_view objectName;
    std::string_view term;
    int table::LevelObject::*threshold;
};
constexpr std::array<HelpLabel, 3> HELP_LABELS{{
    {"HelpLabel1Stars", "Store/HelpProgress1Stars", &table::LevelObject::progress1Star},
    {"HelpLabel2Stars", "Store/HelpProgress2Stars", &table::LevelObject::progress2Star},
    {"HelpLabel3Stars", "Store/HelpProgress3Stars", &table::LevelObject::progress3Star},
}};

}  // namespace

void HelpStars::Awake() {
    if (const auto* label = object().Get<engine::Label>()) sceneText_ = label->text;
}

void HelpStars::OnEnable() {
    level = engine::Ref<table::Level>::Of(ActiveLevel(scene()));
    helpStar = object().name();
    // CurLevel counts from 0: index 6, the seventh level, still gets help, and index 7 gets the
    // scene's text.
    if (const table::Level* screen = level.TryGet(); screen && screen->CurLevel <= LAST_HELPED_LEVEL) {
        ShowHelpText();
        return;
    }
    // A later level keeps the scene's text, not the thresholds of a level shown before.
    if (auto* label = object().Get<engine::Label>()) label->text = sceneText_;
}

void HelpStars::ShowHelpText() {
    const table::Level* screen = level.TryGet();
    const auto* help = std::ranges::find(HELP_LABELS, helpStar, &HelpLabel::objectName);
    // With an unknown name or an index outside Levels, helpText keeps its last value, empty at
    // first, and the label shows that.
    if (screen && help != HELP_LABELS.end() && screen->CurLevel >= 0 &&
        screen->CurLevel < static_cast<int>(screen->Levels.size())) {
        progress = screen->Levels[static_cast<std::size_t>(screen->CurLevel)].*(help->threshold);
        helpText = Term(help->term) + std::to_string(progress);
    }
    if (auto* label = object().Get<engine::Label>()) {
        label->key.clear();
        label->text = helpText;
    }
}

}  // namespace flow
