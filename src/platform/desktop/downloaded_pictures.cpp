/*
 * Writes a new PNG to the run's folder under a name made from its bytes and registers it with the
 * baked assets; an empty name reports failure.
 */
#include "platform/desktop/downloaded_pictures.h"

#include <fmt/format.h>

#include <array>
#include <fstream>

#include <unistd.h>

#include "engine/log.h"

namespace platform::desktop {
namespace {

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

/// FNV-1a over the bytes: a name that depends only on the picture, so a photo is stored once.
std::uint64_t Fingerprint(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t OFFSET = 14695981039346656037ULL, PRIME = 1099511628211ULL;
    std::uint64_t hash = OFFSET;
    for (const std::uint8_t byte : bytes)
        hash = (hash ^ byte) * PRIME;
    return hash;
}

}  // namespace

// The process id in the name keeps copies of the game that run at once out of each other's folder,
// which the destructor deletes whole.
DownloadedPictures::DownloadedPictures(BakedAssets& assets)
    : assets_(assets),
      folder_(std::filesystem::temp_directory_path() / fmt::format("thistledown-pictures-{}", ::getpid())) {}

DownloadedPictures::~DownloadedPictures() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string DownloadedPictures::Add(std::span<const std::uint8_t> png) {
    // The length test comes first, as std::equal reads eight bytes from png.
    if (png.size() < PNG_SIGNATURE.size() || !std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), png.begin()))
        return "";
    std::string name = fmt::format("photo_{:016x}", Fingerprint(png));
    // The same bytes give the same name, so a repeated picture returns here and is not written
    // again.
    if (assets_.Image(name)) return name;
    std::error_code error;
    // An error here is not tested, since the write below then fails and is reported.
    std::filesystem::create_directories(folder_, error);
    const auto file = folder_ / (name + ".png");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            engine::Log::Warning("cannot keep a downloaded picture in {}", folder_.string());
            return "";
        }
    }
    return assets_.AddImage(name, file) ? name : "";
}

}  // namespace platform::desktop
