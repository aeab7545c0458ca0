#include "core/player/social_manager.h"
#include "core/windows/service_error_code.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/widgets/drawing/label.h"

namespace core {
namespace {

constexpr std::string_view INTERFACE_ROOT = "UI Root";
/// The label of the window that shows the code's text.
constexpr std::string_view MESSAGE_LABEL = "Message";

}  // namespace

void SocialManager::ServicesMessage(std::string_view error) {
    const ServiceErrorCode* code = ServiceErrorCode::Find(error);
    if (code) engine::Log::Info("SM ServicesMessage - {} ({})", code->code, code->description);
    // These two end the app once their window closes; a login that ends meanwhile leaves the player as they are.
    if (error == ServiceErrorCode::error_version || error == ServiceErrorCode::error_block) leavingApp_ = true;
    if (!servicesMessageWindow) return;
    engine::Object& window = scene().Instantiate(servicesMessageWindow, scene().Find(INTERFACE_ROOT));
    window.SetLocalScale(1);
    window.SetPosition({});
    window.SetActive(true);
    // An unknown code shows no text.
    if (auto* message = window.FindChild(MESSAGE_LABEL))
        if (auto* label = message->Get<engine::Label>()) label->key = code ? std::string(code->key) : "";
}

}  // namespace core
