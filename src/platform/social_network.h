#pragma once
/// The social network's SDK as the game uses it: start-up, signing in with read permissions and out, the signed-in
/// player's token, graph requests, invitations to friends, posts to the player's feed and app events. Every answer
/// comes back on the main loop, in a later frame than the call.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The answer to a sign-in: an error text when it failed, or the cancel mark when the player said no.
struct LoginResult {
    std::string error;
    bool cancelled = false;
};

/// The answer to a graph request or an invitation: an error text or the cancel mark, else the JSON text.
struct GraphResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};

/// The signed-in player as the network knows them. The token string is a credential: it is never logged or stored
/// by the game.
struct AccessToken {
    std::string userId;
    std::vector<std::string> permissions;
    std::string tokenString;
};

/// A link post to the player's feed.
struct FeedPost {
    std::string toId;
    std::string link;
    std::string linkName;
    std::string linkCaption;
    std::string linkDescription;
    std::string picture;
    std::string mediaSource;
};

class SocialNetwork {
  public:
    using Done = std::function<void()>;
    /// Told false while the network's own screens cover the game, and true when the game shows again.
    using Hidden = std::function<void(bool isGameShown)>;

    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(Done onInitComplete, Hidden onHideGame) = 0;
    /// Tells the network that the app has come to the front.
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    /// Asks the player to sign in on the network's own screen, granting the permissions in order.
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(const LoginResult&)> answer) = 0;
    virtual void LogOut() = 0;
    /// The signed-in player's token, or none.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;

    /// A GET of a graph path such as "/me?fields=id"; the form holds extra fields, often none.
    virtual void Get(std::string query, std::map<std::string, std::string> form,
                     std::function<void(const GraphResult&)> answer) = 0;
    /// Lets the player pick friends that the filters allow and sends them the message.
    virtual void AppRequest(std::string message, std::vector<std::string> filters,
                            std::function<void(const GraphResult&)> answer) = 0;
    virtual void FeedShare(FeedPost post) = 0;
    /// An event for the network's own analytics; there is no value to sum.
    virtual void LogAppEvent(std::string name, std::map<std::string, std::string> parameters) = 0;
    /// A payment of real money, for the network's own analytics.
    virtual void LogPurchase(float price, std::string currency, std::map<std::string, std::string> parameters) = 0;
};

}  // namespace platform
