// The three labels under the level screen's star bar that tell, on the first levels, the score each star needs, and
// the areas over the bar's stars that make a star swell and ebb while a finger rests on it.
#include <array>

#include "engine/tap_area.h"
#include "engine/widgets/animation/tweener.h"
#include "flow/windows/help_stars.h"
#include "flow/windows/progress_bar_area.h"
#include "scene/flow/level_flow.h"
#include "scene/table/level_parts.h"
#include "scene/theme/label.h"
#include "table/level.h"

namespace scene {
namespace {

/// One line under the header, the three thresholds side by side: the star marks stand too close for a label each.
constexpr float LINE_Y = 722;
constexpr float APART = 370;
constexpr float TEXT_SIZE = 30;
constexpr engine::Vec2 BOX{350, 44};
constexpr std::array<const char*, 3> LABELS{"HelpLabel1Stars", "HelpLabel2Stars", "HelpLabel3Stars"};
constexpr const char* HEADER = "Header";
/// The star marks of the bar, as the header names them.
constexpr std::array<const char*, 6> STARS{"OneStar", "TwoStar", "TwoStar2", "ThreeStar", "ThreeStar2", "ThreeStar3"};
/// Marks of one threshold stand this close: each area takes the width between its neighbours.
constexpr engine::Vec2 STAR_AREA{40, 72};
constexpr float SWELL = 1.25f;
constexpr double SWELL_SECONDS = 0.3;

}  // namespace

void AddHelpStars(table::Level& level) {
    engine::Object* header = level.object().FindChild(HEADER);
    engine::Object& parent = header ? *header : level.object();
    for (std::size_t i = 0; i < LABELS.size(); ++i) {
        engine::Label& label =
            theme::AddLabel(parent, LABELS[i], theme::Words::Text(""), theme::TextStyle::OnPicture, TEXT_SIZE, BOX);
        Place(label.object(), {APART * (static_cast<float>(i) - 1), LINE_Y}, level_depth::HEADER_TOP + 1);
        label.object().Add<flow::HelpStars>();
    }
}

void AddStarAreas(table::Level& level) {
    engine::Object* header = level.object().FindChild(HEADER);
    if (!header) return;
    for (const char* name : STARS) {
        engine::Object* star = header->FindChild(name);
        if (!star) continue;
        // The star's own swell, played only while the area is held.
        auto& swell = star->Add<engine::Tweener>(engine::TweenProperty::Scale, 1.f, SWELL, SWELL_SECONDS);
        swell.style = engine::TweenStyle::PingPong;
        swell.ease = engine::Ease::InOut;
        swell.group = flow::ProgressBarArea::STAR_TWEEN_GROUP;
        swell.playOnEnable = false;
        engine::Object& area = header->AddChild(std::string(name) + "Area");
        area.Add<engine::TapArea>(STAR_AREA);
        Place(area, {star->localPosition().x, star->localPosition().y}, star->depth() + 1);
        area.Add<flow::ProgressBarArea>().star = star->ref();
    }
}

}  // namespace scene
