#pragma once
/// Labels in the theme's styles: titles in the title face with an outline, body text in ink on parchment, and
/// light text with an outline for pictures and buttons. Each wraps and shrinks to its box.
#include <string>

#include "engine/object.h"
#include "engine/widgets/drawing/label.h"

namespace scene::theme {

enum class TextStyle { Title, Body, OnPicture, OnGreen, OnBlue, OnRibbon };

/// A label's words: a localisation key when there is one, else a plain text such as a number.
struct Words {
    std::string key;
    std::string text;
    static Words Key(std::string key) { return {std::move(key), {}}; }
    static Words Text(std::string text) { return {{}, std::move(text)}; }
};

/// Adds a child `name` with the label, drawn over a window's content; `box` bounds it (zero leaves that side free).
engine::Label& AddLabel(engine::Object& parent, std::string name, Words words, TextStyle style, float fontSize,
                        engine::Vec2 box = {});
/// Styles an existing label.
void Style(engine::Label& label, TextStyle style);

}  // namespace scene::theme
