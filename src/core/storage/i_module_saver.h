#pragma once
/// A part of the game that keeps its own data in the plain store and can write and read it whole.

namespace core {

class IModuleSaver {
  public:
    virtual ~IModuleSaver() = default;
    virtual void Save() = 0;
    /// True when stored data was found.
    virtual bool Load() = 0;
};

}  // namespace core
