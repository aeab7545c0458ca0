#pragma once
/// Something that finishes later, such as a web request; a routine can wait for it.

namespace engine {

class Pending {
  public:
    virtual ~Pending() = default;
    virtual bool IsDone() const = 0;
};

}  // namespace engine
