#pragma once
/// The pictures of one renderer: each PNG is decoded and scaled once for each size it rests at, from its half-size
/// bake where that is large enough, and its decoded pixels let go, so that a frame only copies pixels. Large pictures
/// are loaded when shown and let go when they have not been drawn for a while. All the textures together are kept
/// within a budget of bytes: past it, those painted least recently go first, and none that the frame being painted
/// uses.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/desktop/baked_assets.h"
#include "platform/desktop/sdl_handles.h"

namespace platform::desktop {

struct ScaledPicture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // in pixels of the texture
    /// No pixel lets anything show through, so an untinted copy needs no blending.
    bool opaque = false;
    /// A rectangle of the texture in which no pixel lets anything show through, empty when there is none worth
    /// copying apart: a copy at the texture's own size needs blending only around it.
    SDL_Rect core{};
    /// The one colour of every pixel, for a tile.
    SDL_Color colour{};
};

/// A picture decoded ahead of its first painting, as while the window opens, and scaled to the window.
struct DecodedPicture {
    std::string name;
    SurfaceHandle source;
    bool opaque = false;
    /// The picture at the window's scale, for its first texture; null when it needs no scaling or was not scaled.
    SurfaceHandle scaled;
};

/// Decodes a picture, from its smallest bake: the half one where there is one, which serves a window of up to half
/// the canvas. Its source is null when it is unknown or cannot be read, for its first painting to report. Safe on any
/// thread once PrepareDecoding has run.
DecodedPicture DecodePicture(const BakedAssets& assets, std::string name);
/// Scales a decoded picture to the size that SpriteTextures::AtWindowScale makes of it at `windowScale`, reading the
/// whole picture first when the window is larger than the decoded one.
void ScaleToWindow(const BakedAssets& assets, DecodedPicture& picture, float windowScale);
/// Starts the PNG decoder, so that pictures can be decoded on several threads at once.
void PrepareDecoding();

class DecodingPool;

/// Pixels decoded and scaled ahead for a texture of one size, in the texture layout, with the rectangle of opaque
/// pixels found in them there.
struct ReadyPixels {
    std::pair<int, int> size;
    SurfaceHandle pixels;
    SDL_Rect core{};
};

/// A picture that a painting will draw: sliced, at the window's scale, or else covering `width` x `height` pixels.
struct PictureUse {
    std::string_view name;
    bool sliced = false;
    int width = 0, height = 0;
};

class SpriteTextures {
    struct Picture;
    struct Sized;

  public:
    /// The texture that a use of a picture was given, to be kept in use by a later painting that does not draw it,
    /// without looking the picture up again. It holds while no picture or texture has been let go or made again since;
    /// an empty one, as of a size still being asked for, holds nothing.
    class Held {
      public:
        Held() = default;

      private:
        friend class SpriteTextures;
        Held(Picture* picture, Sized* sized, std::uint64_t generation)
            : picture_(picture), sized_(sized), generation_(generation) {}
        Picture* picture_ = nullptr;
        Sized* sized_ = nullptr;
        std::uint64_t generation_ = 0;
    };

    /// Textures past `mostBytes` together are let go, least recently painted first.
    SpriteTextures(SDL_Renderer& renderer, const BakedAssets& assets, std::size_t mostBytes = MOST_TEXTURE_BYTES);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// Room for what a screen shows at the phone's window size and for much of what the screens before it showed.
    static constexpr std::size_t MOST_TEXTURE_BYTES = std::size_t{16} << 20;

    /// The picture scaled to the window (`windowScale` pixels per canvas unit). Nothing for an unknown or broken
    /// picture, which is reported once.
    std::optional<ScaledPicture> AtWindowScale(std::string_view name, float windowScale, Held* held = nullptr);
    /// Takes a picture decoded ahead, for its first texture to be made of; one already loaded is kept as it is.
    void Adopt(DecodedPicture decoded);
    /// Before a painting draws: decodes side by side, and scales, what the painting's uses will make textures of and
    /// nothing holds yet, so that the painting only makes the textures. The same pixels come of them as of pictures
    /// decoded one by one as they are drawn. What the painting does not take is let go by LetGoAhead.
    /// The painting's thread does `meanwhile` while the others decode, when there is anything to decode. One picture
    /// larger than MOST_AHEAD_BYTES may still be decoding when it returns: the painting waits for it where it first
    /// asks for it.
    void DecodeAhead(std::span<const PictureUse> uses, float windowScale, const std::function<void()>& meanwhile = {});
    /// Lets go of what was decoded ahead and not taken, and forgets a picture read ahead that the painting did not
    /// draw; called at the end of each painting.
    void LetGoAhead();
    /// Whether the last DecodeAhead left the picture to be read as it is drawn, as what it would hold did not fit
    /// beside what was held already; a picture too large for the bound on its own is never left out. A DecodeAhead
    /// over the uses still to come, once the textures drawn so far have let go of their pixels, takes it then.
    bool LeftOutAhead(std::string_view name) const { return !leftOut_.empty() && leftOut_.contains(name); }
    /// Threads that decode besides the painting's own; none decodes every picture as it is drawn.
    void SetDecodingThreads(int threads) { decodingThreads_ = threads; }
    static constexpr int DECODING_THREADS = 3;
    /// The most bytes of pixels decoded ahead of one painting.
    static constexpr std::size_t MOST_AHEAD_BYTES = std::size_t{4} << 20;
    /// Pixels decoded ahead, one for each size, and not yet made into textures.
    std::size_t heldAhead() const;
    /// The picture as it will cover `width` x `height` pixels: scaled to exactly that once it has been asked for
    /// at that size before, else the window-scale one for the renderer to stretch, as happens mid-tween.
    std::optional<ScaledPicture> AtSize(std::string_view name, float windowScale, int width, int height,
                                        Held* held = nullptr);
    /// Whether no pixel of the picture lets anything show through; false for an unknown or broken one. A picture not
    /// yet read is read from the bake that its texture at `windowScale` is made of.
    bool Opaque(std::string_view name, float windowScale);
    /// For a small picture of one colour throughout, a square of that colour as the picture scales to it, to be laid
    /// side by side over any size: the same pixels as the picture stretched, without stretching a whole window's
    /// worth of it in every painting. Nothing for any other picture.
    std::optional<ScaledPicture> Tile(std::string_view name, Held* held = nullptr);
    /// Whether what was held still holds.
    bool Holds(const Held& held) const { return held.picture_ && held.generation_ == generation_; }
    /// Keeps what was held in use in this paint, as asking for it again would; false, doing nothing, when it no
    /// longer holds.
    bool KeepInUse(const Held& held);
    static constexpr int TILE_PIXELS = 128;
    /// Called after each painted frame, at `nowMs` on a steady clock: lets go of what has not been drawn for a while.
    void EndPaint(std::uint64_t nowMs);
    /// Drops every texture, as after the renderer lost them.
    void Clear();
    std::size_t loadedCount() const { return pictures_.size(); }
    /// The bytes of every texture made and kept.
    std::size_t textureBytes() const;
    /// Counts `bytes` of the painter's other textures against the same budget: the pictures' textures painted least
    /// recently, none of this paint's, are let go until they fit beside them.
    void ShareBudget(std::size_t bytes);

  private:
    static constexpr std::size_t BYTES_PER_PIXEL = 4;
    using Size = std::pair<int, int>;
    struct Sized {
        TextureHandle texture;
        int width = 0, height = 0;
        std::uint64_t lastPaint = 0;
        SDL_Rect core{};
        std::size_t Bytes() const { return texture ? static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL : 0; }
    };
    struct Asked {
        int count = 0;
        std::uint64_t lastPaint = 0;
    };
    struct Picture {
        const ImageFile* file = nullptr;
        /// The decoded file, whole or the half bake, from its reading until a texture of it is made.
        SurfaceHandle source;
        /// Scaled ahead of the first texture, which is made of it when its size is the one asked.
        SurfaceHandle scaledAhead;
        /// Decoded and scaled ahead of this painting, each for the texture of its size, in the texture layout.
        std::vector<ReadyPixels> ready;
        bool broken = false;
        bool opaque = false;
        /// Whether `opaque` has been read from a decoding yet.
        bool opacityKnown = false;
        /// Small and of one colour throughout, until its tile shows otherwise.
        bool uniform = false;
        Sized tile;
        SDL_Color colour{};
        float baseScale = 0;
        Sized base;
        std::map<Size, Sized> exact;
        std::map<Size, Asked> asked;  // sizes asked for but not yet made
        std::uint64_t lastPaint = 0;
        std::uint64_t lastTicks = 0;
    };

    Picture* Load(std::string_view name);
    /// Holds decoded pixels that serve for a texture of `width` x `height`, reading the bake that does when those held
    /// do not; false, the picture marked broken, when it cannot be read.
    bool Decode(Picture& picture, int width, int height);
    void Broken(Picture& picture, std::string_view why);
    std::optional<Sized> Make(Picture& picture, int width, int height);
    /// Whether making a texture of `width` x `height` reads a bake of the picture that is large to hold decoded.
    bool ReadsLarge(const Picture& picture, int width, int height) const;
    /// Hands the allocator's free pages back to the system, once in a painting.
    void HandBackBeforeLargeRead();
    /// The pixels decoded ahead for a texture of this size, let go of by the picture; none when there are none.
    std::optional<ReadyPixels> TakeReady(Picture& picture, Size size);
    /// Lets go of the textures painted least recently, none of this paint's, until `room` more bytes fit the budget.
    void Trim(std::size_t room);
    /// Leaves a picture as its first use would have left it, with what was decoded ahead of it.
    template <class Job>
    void Apply(Job& job);
    /// A picture larger than the bound on what is decoded ahead, decoded on a thread of its own while the painting
    /// draws what lies under it.
    struct LargeAhead;
    /// Waits for the large picture being decoded, if there is one, and gives it what was decoded.
    void FinishLarge();

    SDL_Renderer& renderer_;
    const BakedAssets& assets_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::set<std::string, std::less<>> reported_;
    std::size_t mostBytes_;
    std::size_t sharedBytes_ = 0;
    /// Enough was freed in this paint to hand the allocator's free pages back at its end.
    bool handBack_ = false;
    /// The paint that handed the free pages back before a large picture was read.
    std::uint64_t handedBack_ = 0;
    std::uint64_t paint_ = 1;
    /// Moves whenever a picture or a texture is let go or made again, which lets go of everything held before.
    std::uint64_t generation_ = 1;
    int decodingThreads_ = DECODING_THREADS;
    /// Started at the first painting with pictures to decode side by side.
    std::unique_ptr<DecodingPool> pool_;
    /// The pictures given what was decoded ahead of this painting, and whether that made them.
    std::vector<std::pair<std::string, bool>> ahead_;
    /// The pictures that the last DecodeAhead left out for the bound.
    std::set<std::string, std::less<>> leftOut_;
    /// Last, so that it goes first: its thread ends before anything else goes.
    std::unique_ptr<LargeAhead> large_;
};

}  // namespace platform::desktop
