#pragma once
/// Runs one named step of a screen's work. A failure is logged as a warning that names the step and is then
/// thrown on, so that the steps after it do not run on a half-done table; the frame loop logs it and goes on.
#include <exception>
#include <string>

#include "engine/log.h"

namespace table {

template <class Step>
void Guarded(const std::string& warning, Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        engine::Log::Warning(warning + failure.what());
        throw;
    }
}

}  // namespace table
