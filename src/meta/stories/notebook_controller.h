#pragma once
/// The story journal: a window in which the player reads again, one story at a time, every story opened so far,
/// each page beside the kitten's face of that page. It reopens at the story last read.
#include "engine/component.h"
#include "engine/template.h"
#include "engine/widgets/drawing/label.h"

namespace meta {

class NotebookController : public engine::Component {
  public:
    /// One copy a page, with the children "TextPage" (a label) and "ImageEmotion" (a sprite).
    engine::Template pageTemplate;
    /// Holds the page copies; each page lies `pagePitch` below the one before.
    engine::Ref<engine::Object> content;
    float pagePitch = 200;
    engine::Ref<engine::Label> counterStory;
    engine::Ref<engine::Label> nameGroupText;
    /// The story on show; kept for the whole run, so that the journal reopens where it was left.
    static inline int currentStory = 0;

    void Show();
    void NextStory();
    void PrevStory();
    /// The last story that the journal may show: the last one opened, within the stories that exist.
    static int LastStory();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace meta
