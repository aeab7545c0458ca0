#pragma once
/// The profile record of one player: the player of this device, a friend, or a member of the global top, as
/// the windows and the leaderboard show them.
#include <string>

#include "core/player/photo_image.h"
#include "engine/routine.h"

namespace engine {
class Assets;
}

namespace core {

class SocialData {
  public:
    /// Built-in avatars are pictures of the app named this prefix and the avatar's number, "1" to "10".
    static constexpr std::string_view AVATAR_PREFIX = "avatar_";
    /// A joined name longer than this is cut to a shorter stem and an ellipsis.
    static constexpr std::size_t NAME_LIMIT = 20;
    static constexpr std::size_t NAME_STEM = 17;

    std::string ViewerId;
    std::string FirstName;
    std::string LastName;
    std::string Photo;
    int Points = 0;
    int Stars = 0;
    PhotoRef PhotoImg;

    /// First and last name joined by a blank, cut to 17 characters and "..." when longer than 20.
    std::string FormatName() const;
    /// Takes the built-in avatar numbered `img`, or none when the app has no such picture; an empty `img`
    /// leaves the picture as it is.
    void CreatePhoto(const std::string& img, const engine::Assets& assets);
    /// Fetches `Photo` and keeps what arrives when it is a picture. Started on a component of the caller, it
    /// holds the record by a shared handle so that a record dropped meanwhile is not touched.
    static engine::Routine DownloadPhoto(std::shared_ptr<SocialData> record);
    /// Keeps `img` when it is a picture; anything else leaves the old one.
    void SavePhoto(PhotoRef img);
};

}  // namespace core
