#pragma once
/// The dialogs of the test store and the test video service, which the app shows over the whole game in place of
/// a phone's own store and advert screens. Each says plainly that it is a stand-in. Like those screens they are not
/// windows of the game: they have no slide, and they take the back key before the game does.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/scene.h"

namespace scene {

inline constexpr const char* STORE_DIALOG = "TestStoreDialog";
inline constexpr const char* VIDEO_DIALOG = "TestVideoDialog";

/// The open dialog: it hears the player's choice once, then goes.
class StandInDialog : public engine::Component {
  public:
    std::function<void(bool accepted)> answer;
    void Answer(bool accepted);
};

/// Counts the test video down and ends it as watched.
class VideoCountdown : public engine::Component {
  public:
    static constexpr double VIDEO_SECONDS = 3;
    double left = VIDEO_SECONDS;

  protected:
    void Update() override;
};

/// "Test store: buy gold1600 for $49.99?" with Pay and Cancel.
engine::Object& OpenStoreDialog(engine::Scene& scene, const std::string& product, const std::string& price,
                                std::function<void(bool paid)> answer);
/// "Test video" counting down, with Skip.
engine::Object& OpenVideoDialog(engine::Scene& scene, std::function<void(bool watched)> answer);
/// Cancels or skips the dialog that is open, as its back key; false when none is.
bool CancelStandInDialog(const engine::Scene& scene);

}  // namespace scene
