#pragma once
/// The service-error window: a small parchment with a ribbon that drops in, says why an action cannot be done, and
/// goes again by itself, so it has no close button. The player-state store makes one for each message under
/// "UI Root"; its ServicesMessage gives the label "Message" the code's key and closes the window after its stay.
#include "engine/template.h"

namespace scene {

inline constexpr const char* SERVICES_MESSAGE_WINDOW = "ServicesMessageWindow";
/// Where the message label lies under the window's root.
inline constexpr const char* SERVICES_MESSAGE_LABEL = "Popup/Panel/Content/Message";

engine::Template ServicesMessageWindow();

}  // namespace scene
