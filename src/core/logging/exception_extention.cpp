#include "core/logging/exception_extention.h"

#include <fmt/format.h>

#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/static_reset.h"

namespace core {
namespace {

constexpr const char* CARRIER_NAME = "ExceptionExtention";

engine::Ref<ExceptionExtention> instance;
const engine::StaticReset resetInstance([] { instance = nullptr; });

/// Failures here carry no stack trace, so their own text stands in for it.
std::string Describe(const std::exception_ptr& failure) {
    if (!failure) return "no failure was given";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown failure";
    }
}

}  // namespace

ExceptionExtention& ExceptionExtention::Instance(engine::Scene& scene) {
    if (ExceptionExtention* found = instance.TryGet()) return *found;
    ExceptionExtention& made = scene.Create(CARRIER_NAME).Add<ExceptionExtention>();
    instance = engine::RefTo(made);
    return made;
}

void ExceptionExtention::ShowException(std::string mess, std::exception_ptr ex) {
    StartRoutine(ThrowException(std::move(mess), std::move(ex)));
}

engine::Routine ExceptionExtention::ThrowException(std::string mess, std::exception_ptr ex) {
    co_await engine::NextFrame();
    const std::string message = fmt::format("{}\n{}\n{}", SEPARATOR, mess, Describe(ex));
    throw RelayedException(message, ex);
}

}  // namespace core
