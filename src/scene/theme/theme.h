#pragma once
/// The shared look that every screen and window is built from: the palette, the sprites of the interface kit and
/// the drawing depths inside a window. Colours match content/art/theme.toml.
#include "engine/math.h"

namespace scene::theme {

namespace colour {
inline constexpr engine::Color PARCHMENT = engine::Color::Rgb(0xFBF1D8);
inline constexpr engine::Color INK_BROWN = engine::Color::Rgb(0x684436);
inline constexpr engine::Color DARK_WOOD = engine::Color::Rgb(0x3E2A1E);
inline constexpr engine::Color LEAF_GREEN = engine::Color::Rgb(0x5DA130);
inline constexpr engine::Color SKY_BLUE = engine::Color::Rgb(0x5599CD);
inline constexpr engine::Color GOLD = engine::Color::Rgb(0xF6C445);
inline constexpr engine::Color BERRY_RED = engine::Color::Rgb(0xC8372D);
/// The darker lips that outline text on the buttons and the ribbon.
inline constexpr engine::Color DEEP_GREEN = engine::Color::Rgb(0x2F5A14);
inline constexpr engine::Color DEEP_BLUE = engine::Color::Rgb(0x24557D);
inline constexpr engine::Color DEEP_RED = engine::Color::Rgb(0x5E1410);
}  // namespace colour

namespace sprite {
inline constexpr const char* DIM = "dim";
inline constexpr const char* FRAME = "window_frame";
inline constexpr const char* PARCHMENT = "panel_parchment";
inline constexpr const char* RIBBON = "ribbon_title";
inline constexpr const char* CLOSE = "button_close";
inline constexpr const char* CLOSE_PRESSED = "button_close_pressed";
inline constexpr const char* BADGE = "badge_gold";
inline constexpr const char* GREY = "button_grey";
}  // namespace sprite

/// Drawing depths inside a window's panel, from the back.
namespace depth {
inline constexpr int DIM = 0;
/// The parchment lies over the frame's dark opening.
inline constexpr int FRAME = 1;
inline constexpr int PARCHMENT = 2;
inline constexpr int CONTENT = 3;
/// Labels and badges over the content.
inline constexpr int CONTENT_TOP = 5;
inline constexpr int RIBBON = 7;
inline constexpr int RIBBON_TEXT = 8;
inline constexpr int CLOSE = 8;
}  // namespace depth

/// The loading window covers the screens until the game opens; windows, a service message among them, draw over
/// both, later ones over earlier ones.
inline constexpr int LOADING_PANEL_DEPTH = 5;
inline constexpr int WINDOW_PANEL_DEPTH = 10;

/// The smallest width of a button, so that a finger finds it.
inline constexpr float MIN_BUTTON_WIDTH = 120;
/// Wide enough for any window size to cover the screen behind it.
inline constexpr engine::Vec2 BLOCKER_SIZE{8192, 8192};

}  // namespace scene::theme
