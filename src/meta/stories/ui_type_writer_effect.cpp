#include "meta/stories/ui_type_writer_effect.h"

#include "engine/utf8.h"

namespace meta {

void UITypeWriterEffect::ShowText(std::string text) {
    StopRoutine(typing_);
    story = std::move(text);
    Write({});
    isShowing = true;
    typing_ = StartRoutine(AnimateText());
}

void UITypeWriterEffect::SkipAnimateText() {
    isShowing = false;
    StopRoutine(typing_);
    Write(story);
}

engine::Routine UITypeWriterEffect::AnimateText() {
    // Letter by letter, the empty text first and the whole text last, so a text of n letters takes n + 1 steps.
    std::size_t shown = 0;
    while (true) {
        Write(story.substr(0, shown));
        co_await engine::Seconds(LETTER_SECONDS);
        if (shown >= story.size()) break;
        shown += engine::Utf8SequenceLength(story, shown);
    }
    isShowing = false;
}

void UITypeWriterEffect::Write(std::string text) {
    if (engine::Label* label = textBox.TryGet()) label->text = std::move(text);
}

}  // namespace meta
