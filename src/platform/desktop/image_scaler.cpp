#include "platform/desktop/image_scaler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace platform::desktop {

namespace {

constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;
constexpr float BYTE_MAX = 255.f;

/// The source pixels that make up each target pixel along one axis, and how much each counts.
struct Taps {
    std::vector<int> first, count;
    std::vector<float> weights;  // `count[i]` weights from `offset[i]`
    std::vector<int> offset;
};

/// A tent filter widened by the shrink factor: bilinear when growing, an average over the footprint when
/// shrinking. Each span of the source maps onto its span of the target and draws on no pixel outside it.
void AddTaps(Taps& taps, int from, int fromLength, int toLength) {
    const float ratio = static_cast<float>(fromLength) / static_cast<float>(toLength);
    const float width = std::max(ratio, 1.f);
    std::vector<float> weights;
    for (int i = 0; i < toLength; ++i) {
        const float centre = (static_cast<float>(i) + 0.5f) * ratio;
        int low = std::max(0, static_cast<int>(std::floor(centre - width)));
        const int high = std::min(fromLength - 1, static_cast<int>(std::ceil(centre + width)));
        weights.clear();
        float total = 0;
        for (int j = low; j <= high; ++j) {
            const float w = std::max(0.f, 1.f - std::abs((static_cast<float>(j) + 0.5f - centre) / width));
            weights.push_back(w);
            total += w;
        }
        // The tent's ends often fall on a pixel that it gives no weight: such a pixel adds nothing to the mix, so it
        // is left out, and each pixel mixes the same colour from fewer reads.
        std::size_t begin = 0, end = weights.size();
        if (total > 0) {
            while (begin < end && weights[begin] == 0)
                ++begin;
            while (end > begin && weights[end - 1] == 0)
                --end;
        }
        low += static_cast<int>(begin);
        taps.first.push_back(from + low);
        taps.offset.push_back(static_cast<int>(taps.weights.size()));
        for (std::size_t j = begin; j < end; ++j)
            taps.weights.push_back(total > 0 ? weights[j] / total : 1.f / static_cast<float>(weights.size()));
        taps.count.push_back(static_cast<int>(end - begin));
    }
}

/// Taps along one axis of `from` source pixels onto `to`, cut into first border, middle and last border, which are
/// given in pixels of a bake `bordersOf` pixels long (the source's own length when 0).
Taps MakeTaps(int from, int to, float firstBorder, float lastBorder, int bordersOf) {
    const float frame = static_cast<float>(bordersOf > 0 ? bordersOf : from);
    const float scale = static_cast<float>(to) / frame, sourceScale = static_cast<float>(from) / frame;
    const int sourceCuts[] = {0, static_cast<int>(std::lround(firstBorder * sourceScale)),
                              from - static_cast<int>(std::lround(lastBorder * sourceScale)), from};
    const int targetCuts[] = {0, static_cast<int>(std::lround(firstBorder * scale)),
                              to - static_cast<int>(std::lround(lastBorder * scale)), to};
    for (int span = 0; span < 3; ++span) {
        const int fromLength = sourceCuts[span + 1] - sourceCuts[span];
        const int toLength = targetCuts[span + 1] - targetCuts[span];
        // Borders that cannot be kept apart at this size are scaled with the rest.
        if (fromLength < 0 || toLength < 0 || (toLength > 0 && fromLength == 0)) return MakeTaps(from, to, 0, 0, 0);
    }
    Taps taps;
    for (int span = 0; span < 3; ++span) {
        const int toLength = targetCuts[span + 1] - targetCuts[span];
        if (toLength > 0) AddTaps(taps, sourceCuts[span], sourceCuts[span + 1] - sourceCuts[span], toLength);
    }
    return taps;
}

/// `std::lround` of a value of zero or more: the whole part, and one more from a half up. The difference is exact, as
/// the whole part is at least half the value once it is 1 or more.
std::uint8_t RoundToByte(float value) {
    const int whole = static_cast<int>(value);
    return static_cast<std::uint8_t>(whole + (value - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

/// Each byte's share of full alpha, as dividing it by 255 gives it.
const std::array<float, 256>& AlphaShares() {
    static const std::array<float, 256> shares = [] {
        std::array<float, 256> all{};
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<float>(i) / BYTE_MAX;
        return all;
    }();
    return shares;
}

/// Target pixels for each band of rows that is scaled on a thread of its own.
constexpr long long PIXELS_A_BAND = 128 * 1024;
constexpr int MOST_BANDS = 4;

/// Scales the target rows [`from`, `to`): each source row is mixed across once, into a ring of as many rows as one
/// target row draws on. The rows a target row needs only move down the picture, so a row is dropped only once no
/// later target row needs it; a whole picture of mixed rows would take four floats a pixel. A band reads the
/// source and writes its own rows only, so bands can run at once.
struct Band {
    const SDL_Surface* source = nullptr;
    SDL_Surface* target = nullptr;
    const Taps* across = nullptr;
    const Taps* down = nullptr;
    bool plainRgb = false;
    int from = 0, to = 0;
    std::vector<float> ring, mixed;
    std::vector<int> ringHolds;

    void Run() {
        const int width = target->w;
        const int bytesPerPixel = plainRgb ? ALPHA : CHANNELS;
        const auto ringRows = static_cast<int>(ringHolds.size());
        const std::size_t rowFloats = mixed.size();
        const std::array<float, 256>& share = AlphaShares();
        const auto mixedRow = [&](int y) {
            const auto slot = static_cast<std::size_t>(y % ringRows);
            float* row = ring.data() + slot * rowFloats;
            if (ringHolds[slot] == y) return row;
            ringHolds[slot] = y;
            // Colours are premultiplied by alpha while they are mixed, so transparent black pixels add no dark fringe.
            const auto* line =
                static_cast<const std::uint8_t*>(source->pixels) + static_cast<std::ptrdiff_t>(y) * source->pitch;
            for (int x = 0; x < width; ++x) {
                float mix[CHANNELS] = {};
                const auto i = static_cast<std::size_t>(x);
                const float* weights = across->weights.data() + across->offset[i];
                const std::uint8_t* pixel = line + static_cast<std::ptrdiff_t>(across->first[i]) * bytesPerPixel;
                for (int k = 0; k < across->count[i]; ++k, pixel += bytesPerPixel) {
                    const float w = weights[k];
                    const float alpha = plainRgb ? 1.f : share[pixel[ALPHA]];
                    for (int c = 0; c < ALPHA; ++c)
                        mix[c] += w * alpha * pixel[c];
                    mix[ALPHA] += w * alpha;
                }
                std::copy(mix, mix + CHANNELS, row + static_cast<std::ptrdiff_t>(x) * CHANNELS);
            }
            return row;
        };
        for (int y = from; y < to; ++y) {
            auto* line = static_cast<std::uint8_t*>(target->pixels) + static_cast<std::ptrdiff_t>(y) * target->pitch;
            const auto j = static_cast<std::size_t>(y);
            std::fill(mixed.begin(), mixed.end(), 0.f);
            const float* weights = down->weights.data() + down->offset[j];
            for (int k = 0; k < down->count[j]; ++k) {
                const float w = weights[k];
                const float* row = mixedRow(down->first[j] + k);
                for (std::size_t at = 0; at < rowFloats; ++at)
                    mixed[at] += w * row[at];
            }
            for (int x = 0; x < width; ++x) {
                const float* pixelMix = mixed.data() + static_cast<std::ptrdiff_t>(x) * CHANNELS;
                std::uint8_t* pixel = line + x * CHANNELS;
                const float alpha = std::clamp(pixelMix[ALPHA], 0.f, 1.f);
                for (int c = 0; c < ALPHA; ++c)
                    pixel[c] = alpha > 0 ? RoundToByte(std::clamp(pixelMix[c] / alpha, 0.f, BYTE_MAX)) : 0;
                pixel[ALPHA] = RoundToByte(alpha * BYTE_MAX);
            }
        }
    }
};

}  // namespace

SurfaceHandle ScaleImage(SDL_Surface& source, int width, int height, const engine::Border& border, int bands,
                         SDL_Point bordersOf) {
    // A picture already in the mixing format, or in plain RGB bytes as a PNG without alpha is read, is read as it
    // is, so that a large one is not copied first.
    SurfaceHandle converted;
    SDL_Surface* rgba = &source;
    const bool plainRgb = source.format->format == SDL_PIXELFORMAT_RGB24;
    if (!plainRgb && source.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_RGBA32, 0));
        rgba = converted.get();
    }
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!rgba || !target || width <= 0 || height <= 0) return nullptr;
    const Taps across = MakeTaps(rgba->w, width, border.left, border.right, bordersOf.x);
    const Taps down = MakeTaps(rgba->h, height, border.top, border.bottom, bordersOf.y);

    // A large picture is cut into bands of rows scaled at once; every row is mixed as it would be alone.
    if (bands <= 0) {
        const long long pixels = static_cast<long long>(width) * height;
        const auto cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        bands = static_cast<int>(std::clamp(pixels / PIXELS_A_BAND, 1LL, static_cast<long long>(MOST_BANDS)));
        bands = std::min(bands, cores);
    }
    bands = std::min(bands, height);
    const int ringRows = std::max(1, *std::max_element(down.count.begin(), down.count.end()));
    const auto rowFloats = static_cast<std::size_t>(width) * CHANNELS;
    // Every band's buffers are made here, so that a thread has nothing left to fail on.
    std::vector<Band> parts(static_cast<std::size_t>(bands));
    for (int b = 0; b < bands; ++b) {
        Band& part = parts[static_cast<std::size_t>(b)];
        part = {rgba, target.get(), &across, &down, plainRgb, height * b / bands, height * (b + 1) / bands, {}, {}, {}};
        part.ring.resize(rowFloats * static_cast<std::size_t>(ringRows));
        part.mixed.resize(rowFloats);
        part.ringHolds.assign(static_cast<std::size_t>(ringRows), -1);
    }
    {
        std::vector<std::jthread> threads;
        threads.reserve(parts.size());
        for (std::size_t b = 1; b < parts.size(); ++b)
            try {
                threads.emplace_back([&part = parts[b]] { part.Run(); });
            } catch (const std::system_error&) {
                parts[b].Run();  // no thread to be had: this one scales the band
            }
        parts.front().Run();
    }
    return target;
}

}  // namespace platform::desktop
