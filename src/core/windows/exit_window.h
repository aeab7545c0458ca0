#pragma once
/// The close buttons and the back key of an ordinary window. It closes the window it sits in, with or without the
/// close event; the back key closes every open window that carries one, whatever the flags say, but not a window
/// that is already closing or held busy.
#include "engine/component.h"

namespace core {

class WindowAnimation;

class ExitWindow : public engine::Component {
  public:
    /// The level's exit window, whose closing decides whether the player leaves the level.
    static constexpr std::string_view EXIT_WINDOW = "ExitWindow(Clone)";
    static constexpr std::string_view BONUS_WINDOW = "BonusWindow(Clone)";
    static constexpr std::string_view LEVEL_SCREEN = "LevelWindow";
    /// How long a closed story waits before the level's tutorial opens.
    static constexpr float TUTORIAL_DELAY = 1;

    /// Closes the window without the close event.
    void Exit();
    /// Closes the window with the close event.
    void ExitWithEvent();
    /// Ends the level in play with the give-up state, then closes the window with the close event. Not for the
    /// level's own exit window, whose close event ends the level already.
    void ExitLevelWindow();
    /// Closes the story window and lets a tutorial level's tutorial go on.
    void StoryExit();
    void OfferExitPopUp() {}

  protected:
    void Update() override;

  private:
    WindowAnimation* Window() const;
};

}  // namespace core
