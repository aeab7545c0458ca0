#pragma once
/// The people of the stand-in social network: the sample player whom anyone may sign in as, and their friends.
/// The pictures are addresses on a reserved domain that never resolves; each ends in the file name of one of the
/// game's built-in avatars, so that the game server can give the player that avatar.
#include <span>
#include <string>

namespace platform {

struct SamplePerson {
    std::string id;
    std::string firstName;
    std::string lastName;
    /// The built-in avatar's name, as "avatar7".
    std::string avatar;

    std::string PictureAddress() const;
};

const SamplePerson& SamplePlayer();
std::span<const SamplePerson> SampleFriends();

}  // namespace platform
