#pragma once
/// A list to choose one entry from, on an object with a tap area: a tap opens the entries above everything else,
/// a tap on an entry selects it and closes the list, and a tap anywhere else just closes it. The listeners hear
/// every change of the selected value; a label on the same object shows it.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/ref.h"

namespace engine {

class Object;

class PopupList : public Component {
  public:
    /// The open list's panel depth: above every window.
    static constexpr int PANEL_DEPTH = 1'000'000;

    std::vector<std::string> items;
    std::vector<std::function<void(const std::string&)>> onChange;
    // The look, from the theme.
    std::string backgroundSprite, highlightSprite;
    Font font = Font::Body;
    float fontSize = 40;
    Color textColor = BLACK;
    Vec2 itemSize{360, 80};

    const std::string& value() const { return value_; }
    /// Selects a value; the listeners hear it when it changed and `notify` is set.
    void Select(std::string value, bool notify = true);
    void Open();
    void Close();
    bool isOpen() const { return static_cast<bool>(list_); }
    /// The object that holds the open entries, named after the items; null while closed.
    Object* list() const { return list_.TryGet(); }

    void OnClick() override;

  protected:
    void OnEnable() override { ShowValue(); }
    void OnDisable() override { Close(); }

  private:
    void ShowValue();
    std::string value_;
    Ref<Object> list_;
};

}  // namespace engine
