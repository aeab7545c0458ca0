#pragma once
/// Static instances and flags register how to reset themselves; the scene's end runs every reset, so that the
/// app can start again in the same process.
#include <functional>

namespace engine {

class StaticReset {
  public:
    explicit StaticReset(std::function<void()> reset);
    static void RunAll();
};

}  // namespace engine
