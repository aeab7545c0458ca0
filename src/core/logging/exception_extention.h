#pragma once
/// Lets a component that has caught a failure report it without breaking its own work: one frame later the
/// failure is raised again in a routine of its own, and so reaches the log stream as an unhandled error.
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/component.h"

namespace engine {
class Scene;
}

namespace core {

/// The failure that a relay raises; the caught one is its inner failure.
class RelayedException : public std::runtime_error {
  public:
    RelayedException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::exception_ptr& inner() const { return inner_; }

  private:
    std::exception_ptr inner_;
};

class ExceptionExtention final : public engine::Component {
  public:
    /// The first line of every relayed failure.
    static constexpr const char* SEPARATOR = "_______________________________";

    /// The scene's relay; a hidden object carrying one is made when there is none.
    static ExceptionExtention& Instance(engine::Scene& scene);
    /// One frame later raises a failure of three lines: the separator, `mess`, and what `ex` says.
    void ShowException(std::string mess, std::exception_ptr ex);

  private:
    engine::Routine ThrowException(std::string mess, std::exception_ptr ex);
};

}  // namespace core
