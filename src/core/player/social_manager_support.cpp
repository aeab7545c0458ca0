/*
 * Opens a mail to the support address with the game's title as subject, or shows the no-connection
 * window when the network cannot be reached.
 */
#include "core/player/social_manager.h"
#include "core/windows/service_error_code.h"
#include "platform/http.h"
#include "platform/services.h"

namespace core {
namespace {

/// Mail programs read "+" in a subject literally, so spaces travel as "%20".
std::string MailSubject(std::string_view title) {
    std::string escaped = platform::EscapeForm(title);
    std::string subject;
    // Each "+" left by the escaping is taken as a space, so "My+Game" becomes "My%20Game".
    for (const char c : escaped)
        subject += c == '+' ? std::string("%20") : std::string(1, c);
    return subject;
}

}  // namespace

void SocialManager::SendMailToSupport() {
    const platform::Services& services = platform::Services::Current();
    if (!services.reachability || !services.reachability->IsReachable()) {
        ServicesMessage(ServiceErrorCode::error_intenet);
        return;
    }
    // Without an address or a link opener the call ends silently.
    if (supportEmail.empty() || !services.links) return;
    services.links->Open("mailto:" + supportEmail + "?subject=" + MailSubject(title));
}

}  // namespace core
