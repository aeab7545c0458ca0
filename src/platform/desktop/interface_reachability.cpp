/*
 * Walks the system's interface list until one entry qualifies; nothing is sent, so true does not
 * prove that any given host answers.
 */
#include "platform/desktop/interface_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <memory>

namespace platform::desktop {

bool InterfaceReachability::IsReachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(list, &freeifaddrs);
    for (const ifaddrs* at = list; at; at = at->ifa_next) {
        // An interface can be listed without an address, so the null test comes before the family
        // is read.
        if (!at->ifa_addr || (at->ifa_flags & IFF_LOOPBACK) || !(at->ifa_flags & IFF_UP) ||
            !(at->ifa_flags & IFF_RUNNING))
            continue;
        const auto family = at->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) return true;
    }
    return false;
}

}  // namespace platform::desktop
