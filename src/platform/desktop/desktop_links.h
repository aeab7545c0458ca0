#pragma once
/// Opens addresses with the desktop's launcher, started directly with the address as its only argument.
#include "platform/links.h"

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class DesktopLinks final : public Links {
  public:
    static constexpr const char* DEFAULT_LAUNCHER = "xdg-open";

    /// The launcher is looked up on PATH; tests give a harmless program instead.
    explicit DesktopLinks(std::string launcher = DEFAULT_LAUNCHER) : launcher_(std::move(launcher)) {}
    ~DesktopLinks() override { ReapFinished(); }
    DesktopLinks(const DesktopLinks&) = delete;
    DesktopLinks& operator=(const DesktopLinks&) = delete;

    bool Open(std::string_view url) override;

    /// Collects launchers that have exited, without waiting for the others.
    void ReapFinished();
    std::size_t LaunchersRunning() const { return children_.size(); }

  private:
    std::string launcher_;
    std::vector<pid_t> children_;
};

}  // namespace platform
