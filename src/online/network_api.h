#pragma once
/// The client of the game's own server. Each request is one timed routine that builds the address, sends one GET,
/// waits for it and writes what the reply brings into the player-state store, telling the rest of the game through
/// result events. The store decides whether a request runs at all; the client never looks at reachability. The
/// shared frame is network_api.cpp; the methods are in _login, _gold, _cards (give, use, wheel) and _progress
/// (select, leaderboard, action, update, options), and the social network's profile and friends in _social.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/roles/game_server.h"
#include "online/gold_flow.h"
#include "online/network_api_social.h"
#include "online/request_url.h"
#include "online/server_reply.h"

namespace core {
class SocialManager;
class SocialData;
struct ActionData;
}  // namespace core

namespace platform {
class HttpRequest;
}

namespace online {

class NetworkApi : public core::GameServer, public NetworkApiSocial {
  public:
    // Settings; the scene builder fills host, appSecret, key and iv. protocol, host and avatarUrl are the role's.
    std::string serverUrl = "api/index2.php";
    std::string actionsUrl = "images/actions";
    /// Shared with the server: the auth key's secret, and the payload key and initialisation vector (base64).
    std::string appSecret;
    std::string key;
    std::string iv;

    /// The client of the run; set when it starts.
    static inline NetworkApi* Instance = nullptr;
    /// Raised after every handled gold, give and wheel reply.
    static inline GoldFlowEvent GoldFlow;
    /// Hears the transaction id of a store purchase whose credit the server has answered with a balance, so that
    /// the store may forget the payment. Set by the purchaser while it lives.
    static inline std::function<void(const std::string& transactionID)> CreditSettled;

    /// The whole reply to an account that the server refuses.
    static constexpr std::string_view BLOCK_REPLY = "block";
    /// The session that every request but the version request names.
    static constexpr std::string_view SESSION_KEY = "mobile";

    /// Sent with every request but the version request; empty until the first login starts.
    std::string AuthKey;

    std::string BaseAddress() const;
    std::string AvatarAddress(std::string_view file) const;
    std::string ActionImageAddress(std::string_view file) const;

    static std::string GetHashMd5(std::string_view text);
    /// The platform's name in requests, "android" or "ios"; "" on any other.
    static std::string Platform();
    static void ErrorServer(std::string_view message);

    engine::Routine Login(core::PendingRequest request) override;
    /// Waits a second and then asks for the gold with a select of level 0; only a handled login starts it.
    engine::Routine GetGoldData();
    engine::Routine GoldData(std::string target, std::string lot, std::string transactionID, std::string sig) override;
    engine::Routine GiveData(std::string target) override;
    engine::Routine UseData(std::string targets) override;
    engine::Routine WheelData(std::string target) override;
    engine::Routine SelectData(int level) override;
    engine::Routine LeaderbordData() override;
    engine::Routine ActionTimer() override;
    engine::Routine UpdateData(int level, int stars, int points, bool synchronization) override;
    engine::Routine OptionsData(int tutorial, int story) override;
    engine::Routine MinVersion() override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    /// What a method adds to the shared handling of an empty reply, "block" and an outdated app.
    struct Frame {
        std::string_view emptyLine;
        /// Runs first in each of those three cases.
        std::function<void()> effects;
    };

    /// The request's address up to its own fields: the method and the leading common fields.
    RequestUrl Begin(std::string_view method) const;
    /// The address with the trailing common fields.
    std::string End(RequestUrl url) const;
    /// Starts the GET; without a web client the request is one that failed.
    static std::shared_ptr<platform::HttpRequest> Send(const std::string& url);
    /// The shared steps after a request came back with a reply: the empty reply, "block", reading and the version
    /// test. The reply when the method goes on; nothing when it ends here. Throws ReplyError for a reply that cannot
    /// be read or has no readable version.
    std::optional<ServerReply> Settle(const platform::HttpRequest& request, const Frame& frame);
    /// The last two of those steps, for the login, which handles the first two in its own way.
    std::optional<ServerReply> Read(const platform::HttpRequest& request, const Frame& frame);
    /// A failure that the method handles: its effects, then the service message when there is one.
    static void HandledFailure(const Frame& frame, std::string_view message);
    /// Runs `body`; a reply or a cipher that stops the routine is logged as an error, and gives false.
    static bool Guarded(std::string_view method, const std::function<void()>& body);

    /// The store that replies are written into; ReplyError when there is none.
    static core::SocialManager& Player();
    /// Gold back to the saved balance and no gift mark, for a gold or wheel request that brought no balance.
    static void RestoreGold(core::SocialManager& store);
    /// The four magic cards with counts and prices, and the two boosters when both come, into the store and the
    /// magic record, which is written once at the end.
    static void MagicUpdate(const ServerReply& reply, core::SocialManager& store);
    /// A promotion slot from the names of a login (with `prefix` "ac_") or of an action reply.
    struct PromotionNames {
        std::string code, msg, img, koef, type, koefPrefix;
    };
    void ReadPromotion(const ServerReply& reply, const PromotionNames& names, bool typeCanBecomeNormal,
                       core::ActionData& record) const;
    /// Player ids of the store's profiles, joined by "_".
    static std::string FriendsList(const core::SocialManager& store);
    /// Sets a profile's photo address from a file name and starts its download on the client.
    void TakePhoto(const std::shared_ptr<core::SocialData>& profile, std::string_view file);

    bool LoginReply(const platform::HttpRequest& request, const core::PendingRequest& carried);
    void StartCarried(const core::PendingRequest& carried);
    /// `balance` tells whether the reply brought one, `answered` whether the server itself answered.
    void GoldReply(const platform::HttpRequest& request, bool& balance, bool& answered);
    void SelectReply(const platform::HttpRequest& request, int level);
};

}  // namespace online
