// Service errors: one message window per call, which closes by itself and, for an outdated app or a blocked
// account, leaves the app (the window's own behaviour is ServicesMessage).
#include "core/player/social_manager.h"
#include "core/windows/service_error_code.h"
#include "core/windows/services_message.h"
#include "core/windows/window_animation.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace core {
namespace {

constexpr std::string_view INTERFACE_ROOT = "UI Root";

}  // namespace

void SocialManager::ServicesMessage(std::string_view error) {
    const ServiceErrorCode* code = ServiceErrorCode::Find(error);
    // These two end the app once their window closes; a login that ends meanwhile leaves the player as they are.
    if (error == ServiceErrorCode::error_version || error == ServiceErrorCode::error_block) leavingApp_ = true;
    engine::Object* window = nullptr;
    if (servicesMessageWindow) {
        window = &scene().Instantiate(servicesMessageWindow, scene().Find(INTERFACE_ROOT));
        window->SetLocalScale(1);
        window->SetPosition({});
        window->SetActive(true);
        if (auto* slide = window->Get<WindowAnimation>()) slide->OpenWindow();
    }
    if (code) engine::Log::Info("SM ServicesMessage - {} ({})", code->code, code->description);
    // An unknown code shows no text. The label reads its key when the window starts, on the next frame.
    if (auto* message = window ? window->Get<core::ServicesMessage>() : nullptr)
        message->SetMessageKey(code ? std::string(code->key) : "");
}

}  // namespace core
