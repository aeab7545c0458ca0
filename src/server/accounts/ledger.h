#pragma once
/// The server's accounts in one SQLite file in WAL mode: accounts, the best result of each level, the day's counts of
/// limited grants and the transactions already credited. Every value travels as a bound parameter.
#include "server/accounts/account.h"

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

struct LevelResult {
    int level = 0;  // 1-based
    int stars = 0;
    std::int64_t points = 0;
};

/// One player's place in a ranking by stars.
struct Standing {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string avatar;
    std::int64_t stars = 0;
    std::int64_t points = 0;
};

enum class CreditKind { StorePurchase, Video };

class Ledger {
  public:
    /// Opens or creates the file; throws when it cannot be used.
    explicit Ledger(const std::filesystem::path& file);
    ~Ledger();
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    /// The connection, for the one transaction that each request runs in.
    SQLite::Database& database();

    std::optional<Account> Find(std::string_view id);
    void Insert(const Account& account);
    void Update(const Account& account);
    /// Moves the account and everything that belongs to it to a new id.
    void Rename(std::string_view from, std::string_view to);
    /// A fresh id for a guest, never given before.
    std::string NextGuestId();

    std::vector<LevelResult> Levels(std::string_view id);
    std::optional<LevelResult> Level(std::string_view id, int level);
    void SetLevel(std::string_view id, const LevelResult& result);

    std::int64_t TotalStars(std::string_view id);
    /// 1 for the most stars; players with as many stars share a place.
    std::int64_t Rank(std::string_view id);
    std::vector<Standing> Top(int count);
    std::optional<Standing> StandingOf(std::string_view id);

    int DailyCount(std::string_view id, std::string_view day, std::string_view kind);
    void SetDailyCount(std::string_view id, std::string_view day, std::string_view kind, int count);

    /// Records a credited transaction; false when it was credited before. A store's transaction ids are unique
    /// across all accounts, a video's only within the account that watched it.
    bool RecordCredit(CreditKind kind, std::string_view transactionId, std::string_view id, std::string_view lot,
                      std::int64_t at);

  private:
    struct Statements;

    std::unique_ptr<SQLite::Database> db_;
    std::unique_ptr<Statements> statements_;
};

}  // namespace server
