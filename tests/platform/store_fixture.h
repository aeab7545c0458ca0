#pragma once
// What the store tests share: a scratch folder, the backends by name, the error lines logged, a file's bytes.
#include "engine/log.h"
#include "platform/desktop/encrypted_store.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/memory_store.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace platform::testing {

inline constexpr const char* PASSWORD = "qwerty";
inline constexpr const char* SALT = "s4lt0000";

/// A fresh folder per test, removed afterwards.
class ScratchFolder {
  public:
    ScratchFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        auto name = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // Unique per run, as other checkouts may run the same tests at the same time.
        std::string pattern = (std::filesystem::temp_directory_path() / ("thistledown-" + name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

/// Collects the error lines logged while it lives.
class ErrorLines {
  public:
    ErrorLines()
        : id_(engine::Log::AddHandler([this](engine::LogType type, std::string_view text) {
              if (type == engine::LogType::Error) lines_.emplace_back(text);
          })) {}
    ~ErrorLines() { engine::Log::RemoveHandler(id_); }
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
    int id_;
};

struct Backend {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const std::filesystem::path& file)> open;
    bool persistent;
};

inline const Backend MEMORY{"Memory", [](const auto&) { return std::make_unique<MemoryStore>(); }, false};
inline const Backend SQLITE{"Sqlite", [](const auto& file) { return std::make_unique<SqliteStore>(file); }, true};
inline const Backend ENCRYPTED{
    "Encrypted", [](const auto& file) { return std::make_unique<EncryptedStore>(file, PASSWORD, SALT); }, true};

inline void PrintTo(const Backend& backend, std::ostream* out) {
    *out << backend.name;
}

inline std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param.name;
}

inline std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Overwrites bytes in place, leaving the rest of the file as it was.
inline void Patch(const std::filesystem::path& file, std::streamoff offset, const std::string& bytes) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out << bytes;
}

/// The main files that were moved aside as damaged, without their -wal and -shm, in name order.
inline std::vector<std::filesystem::path> DamagedFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.find(".damaged-") != std::string::npos && !companion) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace platform::testing
