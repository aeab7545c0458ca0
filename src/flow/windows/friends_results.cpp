/*
 * Judges from the store's values alone whether the friends' results are complete, and sets those
 * values back to pending. Marking overwrites the player's own points, so a caller must read them
 * first.
 */
#include "flow/windows/friends_results.h"

#include <algorithm>

namespace flow {
namespace {

constexpr int PLACES_WAITED_FOR = 3;
constexpr const char* EMPTY_PLACE = "0";
constexpr const char* PENDING_PLACE = "-1";
constexpr int PENDING_POINTS = -1;

}  // namespace

bool FriendsResultsArrived(const core::SocialManager& store) {
    const core::SocialData* own = store.OwnProfile();
    if (!own || own->Points == PENDING_POINTS) return false;
    return std::all_of(store.topFriends.begin(), store.topFriends.begin() + PLACES_WAITED_FOR,
                       [&store](const std::string& place) {
                           // An empty place needs no photo. A pending place has no case of its
                           // own: it holds the answer back as long as SocialData has no photo
                           // under that key.
                           if (place == EMPTY_PLACE) return true;
                           const auto found = store.SocialData.find(place);
                           return found != store.SocialData.end() && found->second && found->second->PhotoImg;
                       });
}

void MarkFriendsResultsPending(core::SocialManager& store) {
    if (core::SocialData* own = store.OwnProfile()) own->Points = PENDING_POINTS;
    std::fill_n(store.topFriends.begin(), PLACES_WAITED_FOR, PENDING_PLACE);
}

}  // namespace flow
