/*
 * Turns a profile record's raw texts into a displayable name and a picture. Built-in avatars and
 * downloaded photos both end in PhotoImg.
 */
#include "core/player/social_data.h"

#include "engine/assets.h"
#include "engine/utf8.h"
#include "platform/services.h"

namespace core {

std::string SocialData::FormatName() const {
    std::string name = FirstName + " " + LastName;
    if (engine::Utf8Length(name) <= NAME_LIMIT) return name;
    // The stem is counted in characters but cut in bytes, so no letter is split: 17 two-byte
    // letters are cut at byte 34.
    std::size_t bytes = 0;
    for (std::size_t characters = 0; characters < NAME_STEM; ++characters)
        bytes += engine::Utf8SequenceLength(name, bytes);
    name.resize(bytes);
    return name + "...";
}

void SocialData::CreatePhoto(const std::string& img, const engine::Assets& assets) {
    if (img.empty()) return;
    std::string name = std::string(AVATAR_PREFIX) + img;
    PhotoImg = assets.Sprite(name) ? std::make_shared<const PhotoImage>(PhotoImage{std::move(name), {}}) : nullptr;
}

engine::Routine SocialData::DownloadPhoto(std::shared_ptr<SocialData> record) {
    platform::Http* http = platform::Services::Current().http;
    if (!http) co_return;
    const auto request = http->Get(record->Photo);
    co_await engine::Until(*request);
    if (request->Succeeded()) record->SavePhoto(std::make_shared<const PhotoImage>(PhotoImage{{}, request->bytes}));
}

void SocialData::SavePhoto(PhotoRef img) {
    // A named picture is taken as it is, while downloaded bytes must first pass LooksLikePicture,
    // because a successful reply can still carry something else.
    if (img && (!img->name.empty() || PhotoImage::LooksLikePicture(img->bytes))) PhotoImg = std::move(img);
}

}  // namespace core
