#pragma once
/// Types a page's text into its label one letter at a time; a tap can show the whole text at once.
#include <string>

#include "engine/component.h"
#include "engine/widgets/drawing/label.h"

namespace meta {

class UITypeWriterEffect : public engine::Component {
  public:
    /// Seconds per letter.
    static constexpr double LETTER_SECONDS = 0.03;

    engine::Ref<engine::Label> textBox;
    /// The whole text being typed.
    std::string story;
    bool isShowing = false;

    void ShowText(std::string text);
    void SkipAnimateText();

  private:
    engine::Routine AnimateText();
    void Write(std::string text);

    engine::RoutineId typing_ = 0;
};

}  // namespace meta
