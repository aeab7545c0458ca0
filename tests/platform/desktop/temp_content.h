#pragma once
// A throwaway content folder with pictures drawn in code, for the desktop backends to load.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/math.h"

namespace platform::desktop::testing {

inline constexpr std::uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

class TempContent {
  public:
    TempContent() {
        static std::atomic<int> counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("thistledown-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_ / "art");
    }
    ~TempContent() { std::filesystem::remove_all(root_); }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& root() const { return root_; }

    /// A picture whose pixel (x, y from the top left) has the colour `paint` gives, opaque.
    void Picture(const std::string& relative, int width, int height,
                 const std::function<std::uint32_t(int, int)>& paint) const {
        SeeThroughPicture(relative, width, height, [&](int x, int y) { return 0xFF000000u | paint(x, y); });
    }

    /// A picture whose pixel has the alpha and colour that `paint` gives as 0xAARRGGBB.
    void SeeThroughPicture(const std::string& relative, int width, int height,
                           const std::function<std::uint32_t(int, int)>& paint) const {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = paint(x, y);
                SDL_memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4, &pixel, sizeof pixel);
            }
        const auto file = root_ / "art" / relative;
        std::filesystem::create_directories(file.parent_path());
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    void File(const std::string& relative, const std::string& text) const {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

  private:
    std::filesystem::path root_;
};

/// A frame of `border` red pixels around a green middle.
inline std::function<std::uint32_t(int, int)> Framed(int width, int height, int border) {
    return [=](int x, int y) {
        const bool edge = x < border || y < border || x >= width - border || y >= height - border;
        return edge ? RED : GREEN;
    };
}

inline std::uint32_t ToRgb(const engine::Color& c) {
    const auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.f + 0.5f); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

}  // namespace platform::desktop::testing
