// The encrypted store's file damaged anywhere: the store opens (afresh when it must), reads each key as its value
// or as missing, and takes a write.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/desktop/encrypted_store.h"
#include "platform/stored_value_codec.h"

namespace {

constexpr std::string_view PASSWORD = "fuzz-password";
constexpr std::string_view SALT = "fuzz-salt";
const char* const KEYS[] = {"groupVarsZPPKey", "starsAndPointsZPPKey", "UserId", "sound"};

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A store file as the game leaves it, made once.
const std::string& SoundFile(const std::filesystem::path& folder) {
    static const std::string bytes = [&] {
        const auto file = folder / "model.db";
        {
            platform::EncryptedStore store(file, PASSWORD, SALT);
            store.SetString(KEYS[0], "gold=30;life=5;next_level=1");
            store.SetString(KEYS[1], "Stars1=3;Points1=900");
            store.SetString(KEYS[2], "1234");
            store.SetInt(KEYS[3], 1);
        }
        return Bytes(file);
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The stored value codec reads raw bytes too.
    (void)platform::DecodeValue(std::string_view(reinterpret_cast<const char*>(data), size));

    static const auto folder = std::filesystem::temp_directory_path() / ("fuzz-store-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::string damaged = SoundFile(folder);
    // The input says where to write what: pairs of a 16-bit offset and a byte.
    for (std::size_t i = 0; i + 2 < size; i += 3) {
        const std::size_t at = (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % damaged.size();
        damaged[at] = static_cast<char>(data[i + 2]);
    }
    if (size % 3 == 1) damaged.resize(damaged.size() * data[size - 1] / 256);
    const auto file = folder / "store.db";
    std::filesystem::remove(file);
    std::filesystem::remove(folder / "store.db-wal");
    std::filesystem::remove(folder / "store.db-shm");
    std::ofstream(file, std::ios::binary) << damaged;
    {
        platform::EncryptedStore store(file, PASSWORD, SALT);
        for (const char* key : KEYS) {
            (void)store.GetString(key, "");
            (void)store.HasKey(key);
        }
        store.SetString("after", "a write after the damage");
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != "model.db") std::filesystem::remove(entry.path());
    return 0;
}
