#pragma once
/// The service-error window's own behaviour: it stays for its opening slide and a fixed time, then closes itself,
/// and after an outdated app or a blocked account it leaves the app. It draws nothing; the window's template gives
/// it a message label.
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace core {

class ServicesMessage : public engine::Component {
  public:
    /// The child that carries the localised message label.
    engine::Ref<engine::Object> message;
    /// How long the window stays before it closes, in seconds; worked out when the window starts.
    float delay = 0;
    /// The stay after the opening slide; a template may set another.
    float STAY_DELAY = 2;

    /// The key of the code's text, which also decides what follows the close; empty for an unknown code.
    const std::string& MessageKey() const { return key_; }
    /// Gives the message label the key of the code's text.
    void SetMessageKey(std::string key);

  protected:
    void Start() override;

  private:
    engine::Routine CloseAfterStay();

    std::string key_;
};

}  // namespace core
