/*
 * Gives a descriptor a single owner: moving hands it over and leaves NONE behind, so that it is
 * closed once, by the last object to hold it.
 */
#pragma once
/// Owns a POSIX file descriptor and closes it when it goes.
#include <unistd.h>

#include <utility>

namespace platform {

class UniqueFd {
  public:
    static constexpr int NONE = -1;

    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, NONE)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        // Without this check, moving an object to itself would close the descriptor it should
        // keep.
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, NONE);
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { Close(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ != NONE; }

  private:
    void Close() {
        if (fd_ != NONE) ::close(fd_);
        fd_ = NONE;
    }

    int fd_ = NONE;
};

}  // namespace platform
