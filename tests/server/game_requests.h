#pragma once
// Queries built the way the game's server client builds them, and replies read the way it reads them, so that the
// server's tests speak exactly what a player's device speaks.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/crypto/crypt.h"
#include "core/crypto/md5.h"
#include "core/settings.h"
#include "platform/http.h"
#include "platform/sandbox/receipt.h"

namespace server::testing {

inline std::filesystem::path SourceContent() {
    return THISTLEDOWN_SOURCE_CONTENT;
}

/// The game's own settings, whose secrets the server must share.
inline const core::Settings& GameSettings() {
    static const core::Settings settings = core::Settings::Load(SourceContent() / "settings.toml");
    return settings;
}

using Fields = std::vector<std::pair<std::string, std::string>>;

/// A device: the id it holds and the requests it sends.
struct Device {
    std::string userId = "0000";
    std::string socialNet = "Guest";
    std::string platform = "android";

    std::string AuthKey() const { return core::GetHashMd5(GameSettings().String("server.app_secret") + "_" + userId); }

    /// "?method=..." without the leading "?": common fields unescaped, then the method's own, then the trailing ones.
    std::string Query(std::string_view method, const Fields& own = {}) const {
        std::string query = "method=" + std::string(method) + "&social_net=" + socialNet + "&user_id=" + userId;
        for (const auto& [name, value] : own)
            query += "&" + name + "=" + value;
        return query + "&platform=" + platform + "&auth_key=" + AuthKey() + "&session_key=mobile";
    }

    std::string Login(std::string_view firstName = "Player", std::string_view lastName = "",
                      std::string_view photo = "https://thistledown-server.invalid/facebook/images/avatar/avatar3.png",
                      std::string_view networkNew = "", std::string_view idNew = "") const {
        return "method=login&social_net=" + socialNet + "&user_id=" + userId +
               "&social_net2=" + std::string(networkNew) + "&user_id2=" + std::string(idNew) +
               "&lastname=" + platform::EscapeForm(lastName) + "&firstname=" + platform::EscapeForm(firstName) +
               "&platform=" + platform + "&store=Default&photo=" + platform::EscapeForm(photo) +
               "&lang=English&auth_key=" + AuthKey() + "&session_key=mobile";
    }

    std::string Gold(std::string_view target, std::string_view plain = "", std::string_view sig = "") const {
        return Query("gold",
                     {{"target", std::string(target)}, {"data", Data(plain)}, {"sig", platform::EscapeForm(sig)}});
    }

    /// A credited purchase or video, with its payload as the game writes it.
    std::string Buy(std::string_view lot, std::string_view transactionId, std::string_view sig) const {
        return Gold("buy_gold",
                    "{\"lot\":\"" + std::string(lot) + "\",\"transactionID\":\"" + std::string(transactionId) +
                        "\",\"platform\":\"GooglePlay\"}",
                    sig);
    }

    std::string Wheel(std::string_view target, long long now = 1'798'761'600) const {
        return Query("wheel", {{"data", Data("{\"target\":\"" + std::string(target) + "\",\"dat\":\"" +
                                             std::to_string(now) + "\",\"platform\":\"GooglePlay\"}")}});
    }

    static std::string Data(std::string_view plain) {
        const auto& settings = GameSettings();
        return platform::EscapeForm(
            core::Crypt::EncryptPHP(plain, settings.String("server.key"), settings.String("server.iv")));
    }
};

/// What the store stand-in hands over with a completed purchase.
inline std::string StoreReceipt(std::string_view product, std::string_view transactionId) {
    return platform::SignReceipt({std::string(product), std::string(transactionId), 1'798'761'600},
                                 GameSettings().String("payments.receipt_key"));
}

/// The reply read as the game reads it; nothing when the game would find it unreadable.
inline std::optional<std::map<std::string, std::string>> ReadReply(std::string_view body) {
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string_view piece = body.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        std::vector<std::string_view> parts;
        std::size_t from = 0;
        while (from <= piece.size()) {
            const std::size_t to = std::min(piece.find('=', from), piece.size());
            if (to > from) parts.push_back(piece.substr(from, to - from));
            from = to + 1;
        }
        if (parts.size() < 2 || !fields.emplace(parts[0], parts[1]).second) return std::nullopt;
    }
    return fields;
}

}  // namespace server::testing
