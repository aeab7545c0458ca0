// The three labels under the level screen's star bar that tell, on the first levels, the score each star needs.
#include <array>

#include "flow/windows/help_stars.h"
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

}  // namespace scene
