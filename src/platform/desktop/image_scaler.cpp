#include "platform/desktop/image_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

namespace platform::desktop {

namespace {

constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;
constexpr float BYTE_MAX = 255.f;
/// A target of this many pixels or more is scaled in bands of rows at once, up to this many.
constexpr long long BANDED_PIXELS = 256LL * 1024;
constexpr unsigned MOST_BANDS = 8;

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
    for (int i = 0; i < toLength; ++i) {
        const float centre = (static_cast<float>(i) + 0.5f) * ratio;
        const int low = std::max(0, static_cast<int>(std::floor(centre - width)));
        const int high = std::min(fromLength - 1, static_cast<int>(std::ceil(centre + width)));
        taps.first.push_back(from + low);
        taps.offset.push_back(static_cast<int>(taps.weights.size()));
        float total = 0;
        for (int j = low; j <= high; ++j) {
            const float w = std::max(0.f, 1.f - std::abs((static_cast<float>(j) + 0.5f - centre) / width));
            taps.weights.push_back(w);
            total += w;
        }
        const auto weights = std::span(taps.weights).subspan(static_cast<std::size_t>(taps.offset.back()));
        for (float& w : weights)
            w = total > 0 ? w / total : 1.f / static_cast<float>(weights.size());
        taps.count.push_back(high - low + 1);
    }
}

/// Taps along one axis of `from` source pixels onto `to`, cut into first border, middle and last border.
Taps MakeTaps(int from, int to, float firstBorder, float lastBorder) {
    const float scale = static_cast<float>(to) / static_cast<float>(from);
    const int sourceCuts[] = {0, static_cast<int>(std::lround(firstBorder)),
                              from - static_cast<int>(std::lround(lastBorder)), from};
    const int targetCuts[] = {0, static_cast<int>(std::lround(firstBorder * scale)),
                              to - static_cast<int>(std::lround(lastBorder * scale)), to};
    for (int span = 0; span < 3; ++span) {
        const int fromLength = sourceCuts[span + 1] - sourceCuts[span];
        const int toLength = targetCuts[span + 1] - targetCuts[span];
        // Borders that cannot be kept apart at this size are scaled with the rest.
        if (fromLength < 0 || toLength < 0 || (toLength > 0 && fromLength == 0)) return MakeTaps(from, to, 0, 0);
    }
    Taps taps;
    for (int span = 0; span < 3; ++span) {
        const int toLength = targetCuts[span + 1] - targetCuts[span];
        if (toLength > 0) AddTaps(taps, sourceCuts[span], sourceCuts[span + 1] - sourceCuts[span], toLength);
    }
    return taps;
}

/// One scaling's source, target and taps.
struct Rows {
    const SDL_Surface& source;
    SDL_Surface& target;
    const Taps &across, &down;
    bool plainRgb;
    int bytesPerPixel;
};

/// Scales the target rows from `from` up to `to`.
void ScaleRows(const Rows& rows, int from, int to) {
    const SDL_Surface& source = rows.source;
    SDL_Surface& target = rows.target;
    const Taps &across = rows.across, &down = rows.down;
    const bool plainRgb = rows.plainRgb;
    const int bytesPerPixel = rows.bytesPerPixel, width = target.w;
    if (from >= to) return;
    // Each source row is mixed across once, into a ring of as many rows as one target row draws on: the rows a
    // target row needs only move down the picture, so a row is dropped only once no later target row needs it.
    // A whole picture of mixed rows would take four floats a pixel.
    const int ringRows = std::max(1, *std::max_element(down.count.begin() + from, down.count.begin() + to));
    const auto rowFloats = static_cast<std::size_t>(width) * CHANNELS;
    std::vector<float> ring(rowFloats * static_cast<std::size_t>(ringRows));
    std::vector<int> ringHolds(static_cast<std::size_t>(ringRows), -1);
    const auto mixedRow = [&](int y) {
        const auto slot = static_cast<std::size_t>(y % ringRows);
        float* row = ring.data() + slot * rowFloats;
        if (ringHolds[slot] == y) return row;
        ringHolds[slot] = y;
        // Colours are premultiplied by alpha while they are mixed, so transparent black pixels add no dark fringe.
        const auto* line =
            static_cast<const std::uint8_t*>(source.pixels) + static_cast<std::ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < width; ++x) {
            float mixed[CHANNELS] = {};
            const auto i = static_cast<std::size_t>(x);
            for (int k = 0; k < across.count[i]; ++k) {
                const std::uint8_t* pixel = line + (across.first[i] + k) * bytesPerPixel;
                const float w = across.weights[static_cast<std::size_t>(across.offset[i] + k)];
                const float alpha = plainRgb ? 1.f : pixel[ALPHA] / BYTE_MAX;
                for (int c = 0; c < ALPHA; ++c)
                    mixed[c] += w * alpha * pixel[c];
                mixed[ALPHA] += w * alpha;
            }
            std::copy(mixed, mixed + CHANNELS, row + static_cast<std::ptrdiff_t>(x) * CHANNELS);
        }
        return row;
    };
    std::vector<float> mixed(rowFloats);
    for (int y = from; y < to; ++y) {
        auto* line = static_cast<std::uint8_t*>(target.pixels) + static_cast<std::ptrdiff_t>(y) * target.pitch;
        const auto j = static_cast<std::size_t>(y);
        std::fill(mixed.begin(), mixed.end(), 0.f);
        for (int k = 0; k < down.count[j]; ++k) {
            const float w = down.weights[static_cast<std::size_t>(down.offset[j] + k)];
            const float* row = mixedRow(down.first[j] + k);
            for (std::size_t at = 0; at < rowFloats; ++at)
                mixed[at] += w * row[at];
        }
        for (int x = 0; x < width; ++x) {
            const float* pixelMix = mixed.data() + static_cast<std::ptrdiff_t>(x) * CHANNELS;
            std::uint8_t* pixel = line + x * CHANNELS;
            const float alpha = std::clamp(pixelMix[ALPHA], 0.f, 1.f);
            for (int c = 0; c < ALPHA; ++c)
                pixel[c] = alpha > 0
                               ? static_cast<std::uint8_t>(std::lround(std::clamp(pixelMix[c] / alpha, 0.f, BYTE_MAX)))
                               : 0;
            pixel[ALPHA] = static_cast<std::uint8_t>(std::lround(alpha * BYTE_MAX));
        }
    }
}

}  // namespace

SurfaceHandle ScaleImage(SDL_Surface& source, int width, int height, const engine::Border& border) {
    // A picture already in the mixing format, or in plain RGB bytes as a PNG without alpha is read, is read as it
    // is, so that a large one is not copied first.
    SurfaceHandle converted;
    SDL_Surface* rgba = &source;
    const bool plainRgb = source.format->format == SDL_PIXELFORMAT_RGB24;
    const int bytesPerPixel = plainRgb ? ALPHA : CHANNELS;
    if (!plainRgb && source.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_RGBA32, 0));
        rgba = converted.get();
    }
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!rgba || !target || width <= 0 || height <= 0) return nullptr;
    const int sourceWidth = rgba->w, sourceHeight = rgba->h;
    const Taps across = MakeTaps(sourceWidth, width, border.left, border.right);
    const Taps down = MakeTaps(sourceHeight, height, border.top, border.bottom);

    // A large picture is scaled in bands of rows, each on a thread of its own; every row is mixed as it would be
    // in one pass, so the pixels are the same.
    const int bands = static_cast<long long>(width) * height < BANDED_PIXELS
                          ? 1
                          : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MOST_BANDS));
    const Rows rows{*rgba, *target, across, down, plainRgb, bytesPerPixel};
    std::vector<std::jthread> others;
    const auto scaleBand = [&rows, bands, height](int band) {
        ScaleRows(rows, height * band / bands, height * (band + 1) / bands);
    };
    for (int band = 1; band < bands; ++band) {
        try {
            others.emplace_back(scaleBand, band);
        } catch (const std::system_error&) {
            scaleBand(band);  // no thread to be had: this one does it
        }
    }
    scaleBand(0);
    others.clear();
    return target;
}

}  // namespace platform::desktop
