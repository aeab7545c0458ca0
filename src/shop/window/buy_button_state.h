#pragma once
/// Enables a shop buy button with its pulse, or greys it and stills the pulse.
#include "engine/object.h"

namespace shop {

void SetBuyButtonState(engine::Object& button, bool enabled);

}  // namespace shop

namespace shop {

/// Whether a tap on the object reaches its buy handlers: not while its button is disabled.
bool ButtonTakesTap(const engine::Object& button);

}  // namespace shop
