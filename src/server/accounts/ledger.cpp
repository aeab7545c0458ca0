/*
 * Keeps the accounts through statements that are prepared once, when the ledger opens, and used
 * again from call to call. A query binds its values, steps its statement and copies the row out,
 * while a ResetAfterUse guard covers the statement for the length of the call. Between bind and
 * reset a statement carries state, so two threads must not use one ledger at once. No method
 * begins a transaction: a caller whose calls belong together wraps them in one through database().
 * Parameters count from 1, result columns from 0.
 */
#include "server/accounts/ledger.h"

#include "platform/desktop/store_file.h"

#include <SQLiteCpp/Statement.h>

namespace server {
namespace {

using platform::ResetAfterUse;

constexpr std::string_view GUEST_PREFIX = "g";
// Used only while the counter has no row, so the first number is 1001 and the id g1001; once the
// row exists, a change here has no effect.
constexpr std::int64_t FIRST_GUEST_NUMBER = 1001;
// These words are stored in credits.kind, a part of the primary key. If one changed, the old rows
// would no longer match and a transaction already credited could be recorded again.
constexpr std::string_view STORE_CREDIT = "store";
constexpr std::string_view VIDEO_CREDIT = "video";
// Another process on the same file, if any, holds it for a moment at most.
constexpr int BUSY_MILLISECONDS = 5000;

// Counts carry CHECK constraints as well, so that no fault above can leave a balance below zero.
constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY NOT NULL, social_net TEXT NOT NULL,"
    " first_name TEXT NOT NULL, last_name TEXT NOT NULL, avatar TEXT NOT NULL, lang TEXT NOT NULL,"
    " platform TEXT NOT NULL, store TEXT NOT NULL, gold INTEGER NOT NULL CHECK (gold >= 0),"
    " card0 INTEGER NOT NULL CHECK (card0 >= 0), card1 INTEGER NOT NULL CHECK (card1 >= 0),"
    " card2 INTEGER NOT NULL CHECK (card2 >= 0), card3 INTEGER NOT NULL CHECK (card3 >= 0),"
    " extra5 INTEGER NOT NULL CHECK (extra5 >= 0), joker INTEGER NOT NULL CHECK (joker >= 0),"
    " is_payment INTEGER NOT NULL, ad INTEGER NOT NULL, tutorial INTEGER NOT NULL, story INTEGER NOT NULL,"
    " paid_spins INTEGER NOT NULL CHECK (paid_spins >= 0), created INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS levels (account TEXT NOT NULL, level INTEGER NOT NULL, stars INTEGER NOT NULL,"
    " points INTEGER NOT NULL, PRIMARY KEY (account, level))",
    "CREATE TABLE IF NOT EXISTS daily (account TEXT NOT NULL, day TEXT NOT NULL, kind TEXT NOT NULL,"
    " count INTEGER NOT NULL, PRIMARY KEY (account, day, kind))",
    // `owner` is empty for store purchases, whose ids are unique everywhere, and the account for videos.
    "CREATE TABLE IF NOT EXISTS credits (kind TEXT NOT NULL, owner TEXT NOT NULL, transaction_id TEXT NOT NULL,"
    " account TEXT NOT NULL, lot TEXT NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (kind, owner, transaction_id))",
    "CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)",
};

// This order is shared with BindAccount, ReadAccount and the numbered parameters of the update: id
// is 1, gold 9, the cards 10 to 13, created 21. A new column has to go into all of them, and into
// the insert's question marks.
constexpr const char* ACCOUNT_COLUMNS =
    "id, social_net, first_name, last_name, avatar, lang, platform, store, gold, card0, card1, card2, card3, extra5,"
    " joker, is_payment, ad, tutorial, story, paid_spins, created";

// Players ranked by their stars over all levels, then by their points; an account without results has 0 of both.
constexpr const char* STANDINGS =
    "SELECT a.id, a.first_name, a.last_name, a.avatar, COALESCE(SUM(l.stars), 0) AS stars,"
    " COALESCE(SUM(l.points), 0) AS points, a.created AS created FROM accounts a"
    " LEFT JOIN levels l ON l.account = a.id";

// IF NOT EXISTS lets this run again on a file that has the tables, but it also leaves an existing
// table as it is: a column added to SCHEMA does not reach an older file by itself.
void CreateTables(SQLite::Database& db) {
    for (const char* statement : SCHEMA)
        db.exec(statement);
}

std::string Sql(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    std::string sql(a);
    sql += b;
    sql += c;
    return sql;
}

/// Ids and names are compared as text, so they are bound as text, never as blobs.
void BindText(SQLite::Statement& statement, int index, std::string_view text) {
    // A string_view need not end in a null, and SQLiteCpp copies a bound std::string, so the
    // temporary may end with this line.
    statement.bind(index, std::string(text));
}

/// Binds the account's fields in ACCOUNT_COLUMNS order from the first parameter on.
void BindAccount(SQLite::Statement& statement, const Account& account) {
    int index = 1;
    for (const std::string* text : {&account.id, &account.socialNet, &account.firstName, &account.lastName,
                                    &account.avatar, &account.lang, &account.platform, &account.store})
        BindText(statement, index++, *text);
    statement.bind(index++, account.gold);
    // The SQL has four card columns; a further kind in the array would shift every value after the
    // cards by one place.
    for (const std::int64_t count : account.cards)
        statement.bind(index++, count);
    statement.bind(index++, account.extra5);
    statement.bind(index++, account.joker);
    for (const int mark : {account.isPayment, account.ad, account.tutorial, account.story})
        statement.bind(index++, mark);
    statement.bind(index++, account.paidSpins);
    statement.bind(index++, account.created);
}

// The mirror of BindAccount, counted from 0: the texts are columns 0 to 7, gold is 8, the cards 9
// to 12 and created 20.
Account ReadAccount(SQLite::Statement& statement) {
    Account account;
    int column = 0;
    for (std::string* text : {&account.id, &account.socialNet, &account.firstName, &account.lastName, &account.avatar,
                              &account.lang, &account.platform, &account.store})
        *text = statement.getColumn(column++).getString();
    account.gold = statement.getColumn(column++).getInt64();
    for (std::int64_t& count : account.cards)
        count = statement.getColumn(column++).getInt64();
    account.extra5 = statement.getColumn(column++).getInt64();
    account.joker = statement.getColumn(column++).getInt64();
    for (int* mark : {&account.isPayment, &account.ad, &account.tutorial, &account.story})
        *mark = statement.getColumn(column++).getInt();
    account.paidSpins = statement.getColumn(column++).getInt64();
    account.created = statement.getColumn(column++).getInt64();
    return account;
}

// Takes the first six columns of STANDINGS; the seventh, created, serves only the order of the top
// list.
Standing ReadStanding(SQLite::Statement& statement) {
    return {statement.getColumn(0).getString(), statement.getColumn(1).getString(), statement.getColumn(2).getString(),
            statement.getColumn(3).getString(), statement.getColumn(4).getInt64(),  statement.getColumn(5).getInt64()};
}

}  // namespace

// Preparing a statement checks its SQL against the tables, so they must exist before this is
// built. Members are initialised in the order of their declaration, which is why `db` stands
// before the statements that use it.
struct Ledger::Statements {
    explicit Statements(SQLite::Database& database) : db(database) {}

    SQLite::Database& db;
    SQLite::Statement find{db, Sql("SELECT ", ACCOUNT_COLUMNS, " FROM accounts WHERE id = ?")};
    SQLite::Statement insert{db, Sql("INSERT INTO accounts (", ACCOUNT_COLUMNS,
                                     ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")};
    // Numbered parameters let the id be bound first and still be used last, in WHERE, so
    // BindAccount serves the insert and the update alike.
    SQLite::Statement update{
        db,
        "UPDATE accounts SET social_net = ?2, first_name = ?3, last_name = ?4, avatar = ?5, lang = ?6, platform = ?7,"
        " store = ?8, gold = ?9, card0 = ?10, card1 = ?11, card2 = ?12, card3 = ?13, extra5 = ?14, joker = ?15,"
        " is_payment = ?16, ad = ?17, tutorial = ?18, story = ?19, paid_spins = ?20, created = ?21 WHERE id = ?1"};
    SQLite::Statement renameAccount{db, "UPDATE accounts SET id = ?2 WHERE id = ?1"};
    SQLite::Statement renameLevels{db, "UPDATE levels SET account = ?2 WHERE account = ?1"};
    SQLite::Statement renameDaily{db, "UPDATE daily SET account = ?2 WHERE account = ?1"};
    SQLite::Statement renameCredits{db, "UPDATE credits SET account = ?2 WHERE account = ?1"};
    // A video's credit names the account in `owner` as well, and `owner` is part of the key. Left
    // under the old id, the same video could be credited again after a rename.
    SQLite::Statement renameCreditOwners{db, "UPDATE credits SET owner = ?2 WHERE owner = ?1"};
    // One statement both creates and advances the counter: the first run inserts the bound number
    // and returns it, later runs ignore it and return the old value plus 1, so 1001, 1002, 1003.
    SQLite::Statement nextGuest{db,
                                "INSERT INTO counters (name, value) VALUES ('guest', ?) ON CONFLICT (name)"
                                " DO UPDATE SET value = value + 1 RETURNING value"};
    SQLite::Statement levels{db, "SELECT level, stars, points FROM levels WHERE account = ? ORDER BY level"};
    SQLite::Statement level{db, "SELECT level, stars, points FROM levels WHERE account = ? AND level = ?"};
    SQLite::Statement setLevel{db,
                               "INSERT INTO levels (account, level, stars, points) VALUES (?, ?, ?, ?)"
                               " ON CONFLICT (account, level) DO UPDATE SET stars = excluded.stars,"
                               " points = excluded.points"};
    SQLite::Statement totalStars{db, "SELECT COALESCE(SUM(stars), 0) FROM levels WHERE account = ?"};
    // Counts the players with strictly more stars and adds 1: totals of 30, 20, 20 and 10 give
    // places 1, 2, 2 and 4. Points do not break a tie here, though they do in the top list.
    SQLite::Statement rank{db, Sql("SELECT COUNT(*) + 1 FROM (", STANDINGS, " GROUP BY a.id) WHERE stars > ?")};
    // Equal stars and points put the older account first, and the id settles what is left, so the
    // order is the same on every call.
    SQLite::Statement top{db, Sql(STANDINGS, " GROUP BY a.id ORDER BY stars DESC, points DESC, created, a.id LIMIT ?")};
    // GROUP BY matters even for one player: without it the sums would yield a row for an unknown
    // id too, and StandingOf could not tell that nobody was found.
    SQLite::Statement standing{db, Sql(STANDINGS, " WHERE a.id = ? GROUP BY a.id")};
    SQLite::Statement dailyCount{db, "SELECT count FROM daily WHERE account = ? AND day = ? AND kind = ?"};
    SQLite::Statement setDailyCount{db,
                                    "INSERT INTO daily (account, day, kind, count) VALUES (?, ?, ?, ?)"
                                    " ON CONFLICT (account, day, kind) DO UPDATE SET count = excluded.count"};
    SQLite::Statement recordCredit{db,
                                   "INSERT INTO credits (kind, owner, transaction_id, account, lot, at)"
                                   " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (kind, owner, transaction_id) DO NOTHING"};
};

// The connection has to come first, as the statements are prepared on it. The header declares the
// two members in the same order, so the statements are destroyed before the connection they belong
// to.
Ledger::Ledger(const std::filesystem::path& file)
    : db_(std::make_unique<SQLite::Database>(platform::OpenStoreFile(file, CreateTables))),
      statements_(std::make_unique<Statements>(*db_)) {
    db_->setBusyTimeout(BUSY_MILLISECONDS);
}

// Stands here because Statements is complete only in this file, and unique_ptr needs the whole
// type to delete it.
Ledger::~Ledger() = default;

SQLite::Database& Ledger::database() {
    return *db_;
}

std::optional<Account> Ledger::Find(std::string_view id) {
    auto& find = statements_->find;
    ResetAfterUse reset{find};
    BindText(find, 1, id);
    if (!find.executeStep()) return std::nullopt;
    return ReadAccount(find);
}

// An id that is already taken breaks the primary key, and exec throws.
void Ledger::Insert(const Account& account) {
    auto& insert = statements_->insert;
    ResetAfterUse reset{insert};
    BindAccount(insert, account);
    insert.exec();
}

// Writes all fields of the given account, so a copy read before another change would put the old
// balances back. An unknown id changes no row and raises no error.
void Ledger::Update(const Account& account) {
    auto& update = statements_->update;
    ResetAfterUse reset{update};
    BindAccount(update, account);
    update.exec();
}

// The account goes first, so a new id that is already taken throws before any other table is
// touched. The five updates are separate statements: outside a transaction, a failure between them
// would leave levels, counts or credits under the old id.
void Ledger::Rename(std::string_view from, std::string_view to) {
    for (SQLite::Statement* statement :
         {&statements_->renameAccount, &statements_->renameLevels, &statements_->renameDaily,
          &statements_->renameCredits, &statements_->renameCreditOwners}) {
        ResetAfterUse reset{*statement};
        BindText(*statement, 1, from);
        BindText(*statement, 2, to);
        statement->exec();
    }
}

// Draws numbers until one is free: if the counter gives 1005 and g1005 exists, the next round
// tries g1006. Skipped numbers are not used again, since the counter only grows.
std::string Ledger::NextGuestId() {
    // An id that an earlier version of the server let a device choose is passed over.
    for (;;) {
        auto& next = statements_->nextGuest;
        std::int64_t number = 0;
        {
            // The inner block ends the guard before Find runs, so the step that advances the
            // counter is finished by then.
            ResetAfterUse reset{next};
            next.bind(1, FIRST_GUEST_NUMBER);
            next.executeStep();
            number = next.getColumn(0).getInt64();
        }
        std::string id = std::string(GUEST_PREFIX) + std::to_string(number);
        if (!Find(id)) return id;
    }
}

std::vector<LevelResult> Ledger::Levels(std::string_view id) {
    auto& levels = statements_->levels;
    ResetAfterUse reset{levels};
    BindText(levels, 1, id);
    std::vector<LevelResult> results;
    while (levels.executeStep())
        results.push_back({levels.getColumn(0).getInt(), levels.getColumn(1).getInt(), levels.getColumn(2).getInt64()});
    return results;
}

std::optional<LevelResult> Ledger::Level(std::string_view id, int levelNumber) {
    auto& level = statements_->level;
    ResetAfterUse reset{level};
    BindText(level, 1, id);
    level.bind(2, levelNumber);
    if (!level.executeStep()) return std::nullopt;
    return LevelResult{level.getColumn(0).getInt(), level.getColumn(1).getInt(), level.getColumn(2).getInt64()};
}

// Overwrites the stored result even with a lower one; the best is kept only if the caller compares
// with Level first.
void Ledger::SetLevel(std::string_view id, const LevelResult& result) {
    auto& setLevel = statements_->setLevel;
    ResetAfterUse reset{setLevel};
    BindText(setLevel, 1, id);
    setLevel.bind(2, result.level);
    setLevel.bind(3, result.stars);
    setLevel.bind(4, result.points);
    setLevel.exec();
}

std::int64_t Ledger::TotalStars(std::string_view id) {
    auto& total = statements_->totalStars;
    ResetAfterUse reset{total};
    BindText(total, 1, id);
    // A sum without GROUP BY yields one row in any case, 0 when the account has no results, so the
    // step needs no check.
    total.executeStep();
    return total.getColumn(0).getInt64();
}

// An unknown id counts as 0 stars and still gets a place, behind everyone who has a star. The two
// queries see the same state only inside one transaction.
std::int64_t Ledger::Rank(std::string_view id) {
    const std::int64_t stars = TotalStars(id);
    auto& rank = statements_->rank;
    ResetAfterUse reset{rank};
    rank.bind(1, stars);
    rank.executeStep();
    return rank.getColumn(0).getInt64();
}

// SQLite reads a negative LIMIT as no limit, so a negative count returns all players.
std::vector<Standing> Ledger::Top(int count) {
    auto& top = statements_->top;
    ResetAfterUse reset{top};
    top.bind(1, count);
    std::vector<Standing> standings;
    while (top.executeStep())
        standings.push_back(ReadStanding(top));
    return standings;
}

std::optional<Standing> Ledger::StandingOf(std::string_view id) {
    auto& standing = statements_->standing;
    ResetAfterUse reset{standing};
    BindText(standing, 1, id);
    if (!standing.executeStep()) return std::nullopt;
    return ReadStanding(standing);
}

// No row means nothing was counted that day. The day is compared as text, so it must be spelled
// the same way here and in SetDailyCount.
int Ledger::DailyCount(std::string_view id, std::string_view day, std::string_view kind) {
    auto& count = statements_->dailyCount;
    ResetAfterUse reset{count};
    BindText(count, 1, id);
    BindText(count, 2, day);
    BindText(count, 3, kind);
    return count.executeStep() ? count.getColumn(0).getInt() : 0;
}

// Stores the count itself and adds nothing. A caller that raises it reads DailyCount first, and
// both calls belong in one transaction, or a count made in between is lost.
void Ledger::SetDailyCount(std::string_view id, std::string_view day, std::string_view kind, int count) {
    auto& set = statements_->setDailyCount;
    ResetAfterUse reset{set};
    BindText(set, 1, id);
    BindText(set, 2, day);
    BindText(set, 3, kind);
    set.bind(4, count);
    set.exec();
}

// Belongs in the same transaction as the change of balance: a record kept without its grant would
// make a repeated request look already credited.
bool Ledger::RecordCredit(CreditKind kind, std::string_view transactionId, std::string_view id, std::string_view lot,
                          std::int64_t at) {
    auto& record = statements_->recordCredit;
    ResetAfterUse reset{record};
    const bool video = kind == CreditKind::Video;
    BindText(record, 1, video ? VIDEO_CREDIT : STORE_CREDIT);
    // The owner widens the key for videos: g1001 and g1002 may each record a video "t1", while a
    // store purchase "t1" is recorded once, whichever account brings it.
    BindText(record, 2, video ? id : std::string_view());
    BindText(record, 3, transactionId);
    BindText(record, 4, id);
    BindText(record, 5, lot);
    record.bind(6, at);
    // exec returns the number of rows changed: 1 for a new record, 0 when the conflict clause
    // skipped a known one.
    return record.exec() == 1;
}

}  // namespace server
