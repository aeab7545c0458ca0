/*
 * Fixed data for one player and four friends, each with an id of their own, handed out by
 * reference or span without copying.
 */
#include "platform/sandbox/sample_people.h"

#include <array>

namespace platform {
namespace {

constexpr const char* PICTURE_HOST = "https://pictures.sample-social.invalid/";
constexpr const char* PICTURE_EXTENSION = ".png";

const std::array<SamplePerson, 4> FRIENDS{{
    {"7100000000000002", "Mabel", "Thornbury", "avatar3"},
    {"7100000000000003", "Ivo", "Brookes", "avatar5"},
    {"7100000000000004", "Elsie", "Marsh", "avatar9"},
    {"7100000000000005", "Tobias", "Fennick", "avatar2"},
}};

}  // namespace

// For "avatar7" the address ends in "avatar7.png".
std::string SamplePerson::PictureAddress() const {
    return PICTURE_HOST + avatar + PICTURE_EXTENSION;
}

const SamplePerson& SamplePlayer() {
    // Made at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const SamplePerson player{"7100000000000001", "Rowan", "Hartley", "avatar7"};
    return player;
}

std::span<const SamplePerson> SampleFriends() {
    return FRIENDS;
}

}  // namespace platform
