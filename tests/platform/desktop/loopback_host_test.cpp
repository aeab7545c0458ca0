/*
 * Runs IsLoopbackHost over a table of hosts and expects true only for those that name this
 * machine.
 */
#include "platform/desktop/loopback_host.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LoopbackHost, OnlyThisMachineCounts) {
    // IPv6 counts only in brackets, short or written out. Among those refused are the shortened
    // 127.1, an IPv4 address mapped into IPv6, and names that merely begin like a loopback host.
    const struct {
        std::string_view host;
        bool loopback;
    } cases[] = {
        {"127.0.0.1", true},
        {"127.255.3.9", true},
        {"localhost", true},
        {"LocalHost", true},
        {"[::1]", true},
        {"[0:0:0:0:0:0:0:1]", true},
        {"", false},
        {"128.0.0.1", false},
        {"10.0.0.1", false},
        {"::1", false},
        {"[::ffff:127.0.0.1]", false},
        {"localhost.example.com", false},
        {"127.0.0.1.example.com", false},
        {"127.1", false},
        {"example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(IsLoopbackHost(c.host), c.loopback);
    }
}

}  // namespace
}  // namespace platform
