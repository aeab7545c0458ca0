#pragma once
/// The file of the program that is running, to find what was installed beside it.
#include <filesystem>

namespace platform::desktop {

/// The program's own file as the system knows it, whatever name or link started it; argv[0] made absolute where the
/// system does not say. A program started by its name alone from PATH has an argv[0] that names no file.
std::filesystem::path RunningProgram(const char* argv0);

}  // namespace platform::desktop
