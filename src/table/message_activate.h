#pragma once
/// The speech bubble of the level screen, on "MessageWindow": a character's face and a line about what just
/// happened (a blue card played, a combo, a lost attempt), hidden again after a few seconds. It is no window: it
/// neither slides nor sets a window flag. It can also fade a larger presenter panel in and out.
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/widgets/drawing/label.h"
#include "engine/widgets/drawing/sprite.h"

namespace engine {
class Scene;
}

namespace table {

class MessageActivate : public engine::Component {
  public:
    enum class Message { BlueCard = 0, BlueCardCombo = 1, Combo = 2, Lose = 3 };

    static constexpr std::string_view MESSAGE_WINDOW = "MessageWindow";
    static constexpr float FONT_SIZE = 70;
    /// The face that the lose message shows, which stays up until just before the continue window.
    static constexpr std::string_view LOSE_FACE = "ava_loose";
    /// The one face drawn narrower than it is tall.
    static constexpr std::string_view NARROW_FACE = "Joy_Ro";
    static constexpr float NARROW_ASPECT = 0.86f;
    static constexpr float LOSE_LEAD = 0.1f;

    engine::Ref<engine::Object> popupMessage;
    engine::Ref<engine::Label> textMessage;
    engine::Ref<engine::Sprite> iconMessage;
    float delayMessage = 5;
    engine::Ref<engine::Object> popupPresenter;
    float delayPresenter = 10;

    /// The bubble on "MessageWindow", when there is one.
    static MessageActivate* OfScene(const engine::Scene& scene);

    /// Shows the message of that kind; any other value does nothing.
    void ShowMessage(Message message);
    void ShowMessage(int message);
    /// Shows the bubble with a face and a text and schedules its hiding.
    void InitMessage(std::string nameIcon, std::string label);
    void ShowPresenter();
    void HidePresenter();
    void DeactivatePresenter();

  private:
    engine::Routine HideMessage(float waitTime);
    engine::Routine OnHidePresenter(float waitTime);
    float LoseDelay() const;
};

}  // namespace table
