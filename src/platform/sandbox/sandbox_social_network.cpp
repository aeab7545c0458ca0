/*
 * Answers the game's social calls from sample data and writes down what was asked. Get and
 * AppRequest work out their result at once and queue it with Later, so it reflects the sign-in
 * state at the time of the call but arrives in Poll. A sign-in instead stays open in signIn_ until
 * FinishSignIn closes it. The token decides whether Get and AppRequest succeed, while posts, app
 * events and purchases are recorded with or without one.
 */
#include "platform/sandbox/sandbox_social_network.h"

#include <fmt/format.h>

#include <string_view>

namespace platform {
namespace {

using Event = SandboxRecord::Event;

constexpr std::string_view PROFILE_PATH = "/me";
constexpr std::string_view FRIENDS_PATH = "/me/friends";
constexpr std::string_view FIELDS = "fields=";
/// Asked for when a query names no fields.
constexpr std::string_view DEFAULT_FIELDS = "id,name";
constexpr int PICTURE_SIZE = 50;
constexpr const char* NOT_SIGNED_IN = "No player is signed in to the social network.";

// The parts are views into the text, which must outlive them. An empty part in the middle is kept
// but a trailing one is not: "a,,b" gives three parts, "a," gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

/// The fields of a query such as "/me?fields=id,first_name".
std::vector<std::string_view> FieldsOf(std::string_view query) {
    // For "/me?x=1&fields=id,name" the pairs are "x=1" and "fields=id,name", and the second yields
    // id and name. A later "fields=" replaces an earlier one, and an empty one asks for no fields
    // at all.
    const std::size_t question = query.find('?');
    std::string_view fields = DEFAULT_FIELDS;
    if (question != std::string_view::npos)
        for (std::string_view pair : Split(query.substr(question + 1), '&'))
            if (pair.starts_with(FIELDS)) fields = pair.substr(FIELDS.size());
    return Split(fields, ',');
}

// Members come out in the order asked for, as Event keeps insertion order. Names must match
// exactly; an unknown field is left out without an error.
Event Person(const SamplePerson& person, const std::vector<std::string_view>& fields) {
    Event json = Event::object();
    for (std::string_view field : fields) {
        if (field == "id") json["id"] = person.id;
        if (field == "name") json["name"] = person.firstName + " " + person.lastName;
        if (field == "first_name") json["first_name"] = person.firstName;
        if (field == "last_name") json["last_name"] = person.lastName;
        if (field == "picture")
            json["picture"] = {{"data",
                                {{"height", PICTURE_SIZE},
                                 {"is_silhouette", false},
                                 {"url", person.PictureAddress()},
                                 {"width", PICTURE_SIZE}}}};
    }
    return json;
}

Event PostEvent(const FeedPost& post) {
    return {{"event", "feedShare"},
            {"toId", post.toId},
            {"link", post.link},
            {"linkName", post.linkName},
            {"linkCaption", post.linkCaption},
            {"linkDescription", post.linkDescription},
            {"picture", post.picture},
            {"mediaSource", post.mediaSource}};
}

}  // namespace

SandboxSocialNetwork::SandboxSocialNetwork(std::filesystem::path file, const WallClock& clock, std::uintmax_t capBytes)
    : record_(std::move(file), clock, capBytes) {}

void SandboxSocialNetwork::Later(std::function<void()> call) {
    held_.push_back(std::move(call));
}

void SandboxSocialNetwork::Poll() {
    std::deque<std::function<void()>> due;
    // Swapped out first, since a call may queue more, and adding to the deque being walked would
    // invalidate its iterators.
    due.swap(held_);
    for (auto& call : due)
        call();
}

void SandboxSocialNetwork::ShowGame(bool shown) {
    Later([this, shown] {
        if (onHideGame_) onHideGame_(shown);
    });
}

void SandboxSocialNetwork::Init(Done onInitComplete, Hidden onHideGame) {
    // Counts as initialised at once, before onInitComplete arrives in Poll, so a sign-in may
    // follow directly.
    initialized_ = true;
    onHideGame_ = std::move(onHideGame);
    record_.Write({{"event", "init"}});
    if (onInitComplete) Later(std::move(onInitComplete));
}

void SandboxSocialNetwork::ActivateApp() {
    record_.Write({{"event", "activateApp"}});
}

void SandboxSocialNetwork::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                    std::function<void(const LoginResult&)> answer) {
    // This helper borrows the locals and is used only within this call; the lambda it queues
    // copies what it needs, since that runs after the return.
    const auto refuse = [&](std::string error) {
        if (answer) Later([answer, error] { answer(LoginResult{error, false}); });
    };
    if (!initialized_) return refuse("The social network has not been initialised.");
    if (signIn_) return refuse("A sign-in is already open.");
    record_.Write({{"event", "signInAsked"}, {"permissions", permissions}});
    // Stored before askSignIn runs, so that the dialog may call FinishSignIn from inside it.
    signIn_ = SignIn{std::move(permissions), std::move(answer)};
    ShowGame(false);
    if (askSignIn) askSignIn();
}

void SandboxSocialNetwork::FinishSignIn(bool accepted) {
    if (!signIn_) return;
    // Taken out and closed first, so a second FinishSignIn does nothing.
    SignIn asked = std::move(*signIn_);
    signIn_.reset();
    LoginResult result;
    if (accepted) {
        // A made-up token that changes with every sign-in, as a real one would.
        ++signIns_;
        // The multiplication is unsigned and wraps at 32 bits: sign-in 1 gives
        // "sample-token-1-5eed1234" and sign-in 3 gives "sample-token-3-1cc7369c".
        token_ = AccessToken{SamplePlayer().id, asked.permissions,
                             fmt::format("sample-token-{}-{:08x}", signIns_, 0x5eed1234u * signIns_)};
        record_.Write({{"event", "signedIn"}, {"userId", token_->userId}, {"permissions", token_->permissions}});
    } else {
        // A token from an earlier sign-in stays in place, so cancelling does not log the player
        // out.
        result.cancelled = true;
        record_.Write({{"event", "signInCancelled"}});
    }
    // Queued ahead of the answer, so the game hears that it is visible again before it handles the
    // result.
    ShowGame(true);
    if (asked.answer) Later([answer = std::move(asked.answer), result] { answer(result); });
}

void SandboxSocialNetwork::LogOut() {
    if (!token_) return;
    token_.reset();
    record_.Write({{"event", "logOut"}});
}

std::optional<std::string> SandboxSocialNetwork::Answer(std::string_view query) const {
    const std::string_view path = query.substr(0, query.find('?'));
    const std::vector<std::string_view> fields = FieldsOf(query);
    if (path == PROFILE_PATH) return Person(SamplePlayer(), fields).dump();
    if (path != FRIENDS_PATH) return std::nullopt;
    Event friends = Event::array();
    for (const SamplePerson& person : SampleFriends())
        friends.push_back(Person(person, fields));
    // Read before friends is moved from, after which its size would no longer be the count.
    const auto count = friends.size();
    return Event{{"data", std::move(friends)}, {"paging", Event::object()}, {"summary", {{"total_count", count}}}}
        .dump();
}

void SandboxSocialNetwork::Get(std::string query, std::map<std::string, std::string> /*form*/,
                               std::function<void(const GraphResult&)> answer) {
    // Recorded before the token is looked at, so refused requests show up too; AppRequest records
    // only those that go through.
    record_.Write({{"event", "graphRequest"}, {"query", query}});
    GraphResult result;
    if (!token_) {
        result.error = NOT_SIGNED_IN;
    } else if (auto text = Answer(query)) {
        result.rawResult = std::move(*text);
    } else {
        result.error = "Unknown path " + query;
    }
    if (answer) Later([answer = std::move(answer), result = std::move(result)] { answer(result); });
}

void SandboxSocialNetwork::AppRequest(std::string message, std::vector<std::string> filters,
                                      std::function<void(const GraphResult&)> answer) {
    GraphResult result;
    if (!token_) {
        result.error = NOT_SIGNED_IN;
    } else {
        // Nobody among the sample friends plays, so every filter lets all of them through.
        std::vector<std::string> to;
        for (const SamplePerson& person : SampleFriends())
            to.push_back(person.id);
        // The count belongs to this object and is not saved: its first request is
        // "9100000000000001".
        const std::string request = fmt::format("{}", 9100000000000000 + ++requests_);
        record_.Write(
            {{"event", "appRequest"}, {"request", request}, {"message", message}, {"filters", filters}, {"to", to}});
        result.rawResult = Event{{"request", request}, {"to", to}}.dump();
    }
    if (answer) Later([answer = std::move(answer), result = std::move(result)] { answer(result); });
}

void SandboxSocialNetwork::FeedShare(FeedPost post) {
    record_.Write(PostEvent(post));
}

void SandboxSocialNetwork::LogAppEvent(std::string name, std::map<std::string, std::string> parameters) {
    record_.Write({{"event", "appEvent"}, {"name", name}, {"parameters", parameters}});
}

void SandboxSocialNetwork::LogPurchase(float price, std::string currency,
                                       std::map<std::string, std::string> parameters) {
    // The float is widened to double, so 4.99f is written as 4.98999977 with further digits.
    record_.Write({{"event", "purchase"}, {"price", price}, {"currency", currency}, {"parameters", parameters}});
}

}  // namespace platform
