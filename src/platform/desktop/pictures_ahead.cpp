#include "platform/desktop/pictures_ahead.h"

namespace platform::desktop {

namespace {

/// No window, and nothing to scale to.
constexpr float NO_WINDOW = 0;

DecodedPicture ReadAhead(const BakedAssets& assets, std::string name, std::shared_future<float> scale) {
    DecodedPicture picture = DecodePicture(assets, std::move(name));
    if (const float windowScale = scale.get(); picture.source && windowScale > NO_WINDOW)
        ScaleToWindow(assets, picture, windowScale);
    return picture;
}

}  // namespace

PicturesAhead::PicturesAhead(const BakedAssets& assets, const std::vector<std::string>& names) {
    PrepareDecoding();
    const std::shared_future<float> scale = scale_.get_future().share();
    for (const std::string& name : names)
        pictures_.push_back(std::async(std::launch::async, ReadAhead, std::cref(assets), name, scale));
}

PicturesAhead::~PicturesAhead() {
    // The futures wait for their threads as they go, and each thread waits for a scale.
    if (!scaleGiven_) scale_.set_value(NO_WINDOW);
}

std::vector<DecodedPicture> PicturesAhead::Take(float windowScale) {
    scale_.set_value(windowScale);
    scaleGiven_ = true;
    std::vector<DecodedPicture> taken;
    for (auto& picture : pictures_)
        taken.push_back(picture.get());
    return taken;
}

}  // namespace platform::desktop
