#pragma once
/// The game-server client's part in the social network: once a login has been handled while a player is signed
/// in to the social network, it asks for that player's profile and friends, and takes the answers into the
/// player-state store. The client derives from it, so these are NetworkApi::GetProfile and NetworkApi::GetFriends.
#include <string_view>

namespace platform {
struct GraphResult;
}

namespace online {

class NetworkApiSocial {
  public:
    static constexpr std::string_view FRIENDS_QUERY = "/me/friends?fields=id,first_name,last_name,picture";

    /// The last step of a handled login: the profile request, then the friends request, when the social network
    /// has a signed-in player; nothing otherwise.
    static void AskSocialGraph();
    /// The profile's names and picture address into the own record and the encrypted store; no login follows and
    /// no picture is downloaded.
    static void GetProfile(const platform::GraphResult& result);
    /// Each friend becomes a new record under their id, replacing one with that id; none is ever removed.
    static void GetFriends(const platform::GraphResult& result);

  protected:
    NetworkApiSocial() = default;
};

}  // namespace online
