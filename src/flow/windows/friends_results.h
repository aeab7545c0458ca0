#pragma once
/// The friends' results of a level as the start, win and lose windows wait for them: the player's own best of
/// the level and the first three places of the friends' top, each empty or a friend whose photo has loaded.
/// Each window marks them pending again once it has used them, so that the next window waits for fresh ones.
#include "core/player/social_manager.h"

namespace flow {

bool FriendsResultsArrived(const core::SocialManager& store);
void MarkFriendsResultsPending(core::SocialManager& store);

}  // namespace flow
