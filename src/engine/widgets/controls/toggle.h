#pragma once
/// A check box on an object with a tap area: a tap flips its value and shows the on or off sprite on the object's
/// sprite; the listeners hear every change.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

class Toggle : public Component {
  public:
    std::string onSprite, offSprite;
    std::vector<std::function<void(bool)>> onChange;

    bool value() const { return value_; }
    /// Sets the value; the listeners hear it when it changed and `notify` is set.
    void Set(bool value, bool notify = true);

    void OnClick() override { Set(!value_); }

  protected:
    void OnEnable() override { Show(); }

  private:
    void Show();
    bool value_ = false;
};

}  // namespace engine
