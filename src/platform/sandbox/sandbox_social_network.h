#pragma once
/// A stand-in for the social network: no network is reached. Signing in asks the player, on a dialog that the app
/// supplies, whether to sign in as the sample player; graph requests answer with that player's profile and sample
/// friends; invitations, posts and app events are only written, one JSON line each, to "social.jsonl" in the data
/// folder, bounded in size. Answers are held until the next Poll, as a real network's would come in a later frame.
#include <deque>
#include <functional>
#include <optional>

#include "platform/sandbox/sample_people.h"
#include "platform/sandbox/sandbox_record.h"
#include "platform/social_network.h"

namespace platform {

class SandboxSocialNetwork : public SocialNetwork {
  public:
    static constexpr const char* FILE_NAME = "social.jsonl";

    SandboxSocialNetwork(std::filesystem::path file, const WallClock& clock,
                         std::uintmax_t capBytes = JsonLinesFile::DEFAULT_CAP_BYTES);

    bool IsInitialized() const override { return initialized_; }
    void Init(Done onInitComplete, Hidden onHideGame) override;
    void ActivateApp() override;
    bool IsLoggedIn() const override { return token_.has_value(); }
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const LoginResult&)> answer) override;
    void LogOut() override;
    std::optional<AccessToken> CurrentAccessToken() const override { return token_; }
    void Get(std::string query, std::map<std::string, std::string> form,
             std::function<void(const GraphResult&)> answer) override;
    void AppRequest(std::string message, std::vector<std::string> filters,
                    std::function<void(const GraphResult&)> answer) override;
    void FeedShare(FeedPost post) override;
    void LogAppEvent(std::string name, std::map<std::string, std::string> parameters) override;
    void LogPurchase(float price, std::string currency, std::map<std::string, std::string> parameters) override;

    /// Delivers the answers held since the last call, in order; answers that they cause wait for the next call.
    void Poll();

    /// Shows the sign-in dialog; the dialog answers through FinishSignIn. Without one a sign-in waits until
    /// FinishSignIn is called.
    std::function<void()> askSignIn;
    bool SigningIn() const { return signIn_.has_value(); }
    /// The player's answer on the dialog: sign in as the sample player, or cancel.
    void FinishSignIn(bool accepted);

    const SandboxRecord& record() const { return record_; }

  private:
    struct SignIn {
        std::vector<std::string> permissions;
        std::function<void(const LoginResult&)> answer;
    };

    void Later(std::function<void()> call);
    void ShowGame(bool shown);
    /// The JSON text of a graph path, or none for a path the stand-in does not know.
    std::optional<std::string> Answer(std::string_view query) const;

    SandboxRecord record_;
    bool initialized_ = false;
    Hidden onHideGame_;
    std::optional<AccessToken> token_;
    std::optional<SignIn> signIn_;
    std::deque<std::function<void()>> held_;
    int signIns_ = 0;
    int requests_ = 0;
};

}  // namespace platform
