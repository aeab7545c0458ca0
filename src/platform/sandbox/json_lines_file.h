#pragma once
/// A stand-in's record of what it would have sent: one JSON text a line, appended to a file in the data folder.
/// The file is bounded: once a line would take it past its cap, it becomes the ".1" file (replacing an older
/// one) and a fresh file begins, so the two together never hold more than twice the cap (a single line longer
/// than the cap gets a file of its own).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace platform {

class RecordError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class JsonLinesFile {
  public:
    static constexpr std::uintmax_t DEFAULT_CAP_BYTES = 256 * 1024;

    explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t capBytes = DEFAULT_CAP_BYTES);

    /// Appends one line; throws RecordError when the file cannot be written.
    void Append(const std::string& line);

    const std::filesystem::path& file() const { return file_; }
    /// The file that older lines move to.
    std::filesystem::path previous() const;

  private:
    std::filesystem::path file_;
    std::uintmax_t cap_;
    std::uintmax_t size_ = 0;
    /// Kept open between lines; each line is flushed, so that a crash loses none.
    std::ofstream out_;
};

}  // namespace platform
