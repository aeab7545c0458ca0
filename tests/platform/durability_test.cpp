// A write is on disk when it returns: a child process writes and acknowledges each write on a pipe, is killed with
// SIGKILL at a random moment, and every acknowledged write must read back afterwards.
#include "store_fixture.h"

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <random>
#include <thread>

namespace platform::testing {
namespace {

constexpr int ROUNDS = 6;
constexpr int MAX_ACKS_BEFORE_KILL = 40;
constexpr int MAX_EXTRA_MICROSECONDS = 3000;
constexpr int CHILD_WRITE_LIMIT = 100'000;

std::string Key(int n) {
    return "value " + std::to_string(n);
}

/// Writes Key(n) = n for n = first, first + 1, ... and reports each n on the pipe once its write has returned.
[[noreturn]] void WriteUntilKilled(const Backend& backend, const std::filesystem::path& file, int first, int pipe) {
    try {
        auto store = backend.open(file);
        for (int n = first; n < first + CHILD_WRITE_LIMIT; ++n) {
            store->SetInt(Key(n), n);
            if (::write(pipe, &n, sizeof n) != sizeof n) ::_exit(2);
        }
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

/// One acknowledgement; false once the child has gone and the pipe is empty.
bool ReadAck(int pipe, int& n) {
    return ::read(pipe, &n, sizeof n) == sizeof n;
}

class Durability : public ::testing::TestWithParam<Backend> {
  protected:
    ScratchFolder folder_;
};

TEST_P(Durability, EveryAcknowledgedWriteSurvivesSigkill) {
    const auto file = folder_.Path() / "store.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::vector<int> acknowledged;
    int next = 0;

    for (int round = 0; round < ROUNDS; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteUntilKilled(GetParam(), file, next, fds[1]);
        }
        ::close(fds[1]);

        // A number of acknowledgements, then a little more time, so that the kill lands anywhere in a write.
        const int acksBeforeKill = std::uniform_int_distribution(1, MAX_ACKS_BEFORE_KILL)(random);
        int n = 0;
        for (int i = 0; i < acksBeforeKill && ReadAck(fds[0], n); ++i)
            acknowledged.push_back(n);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, MAX_EXTRA_MICROSECONDS)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // What the child acknowledged before it died is still in the pipe.
        while (ReadAck(fds[0], n))
            acknowledged.push_back(n);
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, exit code " << WEXITSTATUS(status);
        ASSERT_FALSE(acknowledged.empty());
        next = acknowledged.back() + 1;
    }

    auto store = GetParam().open(file);
    int lost = 0;
    for (int n : acknowledged)
        lost += store->GetInt(Key(n), -1) != n;
    EXPECT_EQ(lost, 0) << "of " << acknowledged.size() << " acknowledged writes";
}

INSTANTIATE_TEST_SUITE_P(FileStores, Durability, ::testing::Values(SQLITE, ENCRYPTED), BackendName);

}  // namespace
}  // namespace platform::testing
