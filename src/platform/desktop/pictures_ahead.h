#pragma once
/// Pictures decoded and scaled on threads of their own while the window opens, so that the first frame only makes
/// their textures: each is decoded at once, then scaled to the window once the window's scale is known.
#include <future>
#include <string>
#include <vector>

#include "platform/desktop/baked_assets.h"
#include "platform/desktop/sprite_textures.h"

namespace platform::desktop {

class PicturesAhead {
  public:
    /// Starts a thread for each named picture.
    PicturesAhead(const BakedAssets& assets, const std::vector<std::string>& names);
    /// Tells the threads that no window came, if none did, and waits for them.
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    /// Hands the threads the window's scale and waits for the pictures, scaled at it. Call it once.
    std::vector<DecodedPicture> Take(float windowScale);

  private:
    /// Before the scale, so that they go after it: a scale never given wakes the threads as it goes.
    std::vector<std::future<DecodedPicture>> pictures_;
    std::promise<float> scale_;
    bool scaleGiven_ = false;
};

}  // namespace platform::desktop
