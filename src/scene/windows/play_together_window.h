#pragma once
/// The cross-promotion window: a card for each of our two other games, with its icon, a line about it and a button
/// to its store page. A game whose link is not set shows its button greyed.
#include <string>

#include "engine/template.h"

namespace scene {

inline constexpr const char* PLAY_TOGETHER_WINDOW = "PlayTogetherWindow";

engine::Template PlayTogetherWindowTemplate(std::string quillhavenUrl, std::string lanternVoyageUrl);

}  // namespace scene
