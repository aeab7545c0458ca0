#pragma once
/// Decides whether a host, as written in an address, is this machine: plain http is allowed only there.
#include <string_view>

namespace platform {

/// True for "localhost" in any case, a dotted IPv4 address in 127.0.0.0/8 and "[::1]".
bool IsLoopbackHost(std::string_view host);

}  // namespace platform
