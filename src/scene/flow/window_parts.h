#pragma once
/// Pieces that the level flow's windows share: a row of three stars, a caption with a value beside it, and the
/// names of their labels.
#include <array>
#include <string>

#include "engine/object.h"
#include "engine/widgets/drawing/label.h"
#include "scene/theme/label.h"

namespace scene::flow_parts {

inline constexpr float STAR_SIZE = 150;
inline constexpr float STARS_APART = 170;
/// The middle star stands a little higher, as on a podium.
inline constexpr float MIDDLE_STAR_RISE = 30;

/// Three dark stars at `y` with a lit star over each, hidden; the lit ones are returned.
std::array<engine::Ref<engine::Object>, 3> AddStars(engine::Object& content, float y);

/// A body-text label centred at `y`.
engine::Label& AddLine(engine::Object& parent, std::string name, theme::Words words, float y, float size,
                       engine::Vec2 box);

/// "Score" on the left and its number on the right of one line.
engine::Label& AddValueLine(engine::Object& parent, std::string captionTerm, std::string valueName, float y,
                            float width);

}  // namespace scene::flow_parts
