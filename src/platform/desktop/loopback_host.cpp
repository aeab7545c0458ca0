/*
 * Compares the text of a host with three spellings of this machine and looks no name up, so
 * another name that resolves to loopback is refused.
 */
#include "platform/desktop/loopback_host.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string>

namespace platform {
namespace {

constexpr std::string_view LOCALHOST = "localhost";
constexpr unsigned char LOOPBACK_NETWORK = 127;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, which a plain char can
               // hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsLoopbackV4(const std::string& host) {
    std::array<unsigned char, sizeof(in_addr)> address{};
    return inet_pton(AF_INET, host.c_str(), address.data()) == 1 && address[0] == LOOPBACK_NETWORK;
}

bool IsLoopbackV6(std::string_view host) {
    // A bare ::1 is refused, and the size test keeps a lone bracket from reaching the substr
    // below.
    if (host.size() < 2 || host.front() != '[' || host.back() != ']') return false;
    const std::string inside(host.substr(1, host.size() - 2));
    in6_addr address{};
    return inet_pton(AF_INET6, inside.c_str(), &address) == 1 &&
           std::memcmp(&address, &in6addr_loopback, sizeof(address)) == 0;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
    return EqualsIgnoringCase(host, LOCALHOST) || IsLoopbackV4(std::string(host)) || IsLoopbackV6(host);
}

}  // namespace platform
