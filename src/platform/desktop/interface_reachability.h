#pragma once
/// Whether the machine has a way out: a network interface other than the loopback that is up and has an
/// address. Read at every call, as a phone's reachability flag is.
#include "platform/device.h"

namespace platform::desktop {

class InterfaceReachability : public Reachability {
  public:
    bool IsReachable() const override;
};

}  // namespace platform::desktop
