#pragma once
/// The game's languages: the interface's name of each (its text file's name), the term store's name, and the object
/// that keeps the two settings as one for the player. Both facilities read the same text files.
#include <filesystem>

#include "engine/scene.h"

namespace scene {

struct Language {
    const char* interface;
    const char* store;
};

/// In the term store's order.
inline constexpr Language LANGUAGES[] = {{"English", "English"}, {"Russian", "Русский"}, {"German", "Deutsch"}};

/// Loads the term store from the text folder, one file a language of the table. The whole folder is read before
/// anything changes; a missing file is an error that names it.
void LoadTermStore(const std::filesystem::path& folder);

/// The object "Languages", whose binding makes the term store follow the interface language.
void BuildLanguageBinding(engine::Scene& scene);

}  // namespace scene
