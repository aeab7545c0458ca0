/*
 * Appends lines while keeping its own count of the file's bytes, which starts from the size found
 * on disk and grows only after a line has been flushed.
 */
#include "platform/sandbox/json_lines_file.h"

#include <system_error>

namespace platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t capBytes)
    : file_(std::move(file)), cap_(capBytes) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file_, missing);
    if (!missing) size_ = size;
}

std::filesystem::path JsonLinesFile::previous() const {
    std::filesystem::path older = file_;
    older += ".1";
    return older;
}

void JsonLinesFile::Append(const std::string& line) {
    const std::uintmax_t bytes = line.size() + 1;
    // With a cap of 100 and 90 bytes held, a line of 10 characters counts 11 with its newline, so
    // the file moves aside first.
    if (size_ > 0 && size_ + bytes > cap_) {
        // Left open, the stream would follow the renamed file and later lines would land in the
        // older one.
        out_.close();
        std::error_code error;
        std::filesystem::rename(file_, previous(), error);
        if (error) throw RecordError("cannot move " + file_.string() + " aside: " + error.message());
        size_ = 0;
    }
    if (!out_.is_open()) out_.open(file_, std::ios::app | std::ios::binary);
    out_ << line << '\n';
    out_.flush();
    if (!out_) {
        // Opened afresh at the next line, in case what stopped it has gone.
        out_.close();
        out_.clear();
        throw RecordError("cannot write " + file_.string());
    }
    size_ += bytes;
}

}  // namespace platform
