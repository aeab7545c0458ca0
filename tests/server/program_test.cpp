// thistledown-server itself, started as a program and spoken to over HTTPS by the game's web client.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/desktop/curl_http.h"
#include "platform/desktop/test_certificate.h"
#include "server/game_requests.h"

// POSIX leaves it to the program to declare this. It passes the test's own environment on to the
// started server.
extern char** environ;

namespace server::testing {
namespace {

// Bounds each single wait for output in Address, not the whole start.
constexpr int START_TIMEOUT_MILLISECONDS = 20000;
constexpr int WAIT_STEP_MILLISECONDS = 20;
// With steps of 20 ms, a fetch waits about 10 s at most.
constexpr int MOST_WAIT_STEPS = 500;

/// One run of the program, ended with the signal an operator would send when the test is done with it.
class ServerProgram {
  public:
    // Takes the arguments by value because argv points into these very strings, which must stay in
    // place until the spawn call returns.
    explicit ServerProgram(std::vector<std::string> arguments) {
        // Has to come before the pointers are collected, since inserting into the vector moves its
        // strings.
        arguments.insert(arguments.begin(), THISTLEDOWN_SERVER_PROGRAM);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        // posix_spawn finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the write end of the pipe, which is how Address gets
        // to read the printed line.
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While the test itself held the write end open, a read would not see the end of output
        // when the program exits early, and Address would sit out its full timeout.
        close(output[1]);
        output_ = output[0];
        // After a failed spawn the pid has no defined value. Zero makes Stop and Wait return -1
        // and keeps them from touching some other process.
        if (spawned != 0) pid_ = 0;
    }
    ~ServerProgram() {
        // Does nothing if the test has already stopped or awaited the program. The pipe is closed
        // only afterwards, so output printed during shutdown still has a reader.
        Stop();
        close(output_);
    }
    // A copy would signal the same process and close the same pipe a second time.
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    /// The first line the program prints: the base address it serves.
    std::string Address() {
        std::string line;
        pollfd ready{output_, POLLIN, 0};
        // One read may bring only part of the line, so the pieces are gathered until a newline, a
        // timeout or the end of output.
        while (line.find('\n') == std::string::npos && poll(&ready, 1, START_TIMEOUT_MILLISECONDS) > 0) {
            char buffer[256];
            const ssize_t read = ::read(output_, buffer, sizeof(buffer));
            if (read <= 0) break;
            line.append(buffer, static_cast<std::size_t>(read));
        }
        // Without a newline, find returns npos and the result is whatever arrived, possibly an
        // empty string.
        return line.substr(0, line.find('\n'));
    }

    /// Sends the end signal and returns the exit status.
    int Stop() {
        // kill with pid 0 would signal the test's own process group.
        if (pid_ <= 0) return -1;
        kill(pid_, SIGTERM);
        return Wait();
    }

    /// Waits for the program to end by itself.
    int Wait() {
        if (pid_ <= 0) return -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        // Once the process has been waited for, the system may give its pid to another one, so it
        // must not be used again.
        pid_ = 0;
        // An end by signal counts as -1. Stop therefore returns 0 only if the program catches
        // SIGTERM and exits normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = 0;
    int output_ = -1;
};

std::string Fetch(platform::CurlHttp& web, const std::string& url) {
    const auto request = web.Get(url);
    // Nothing else drives the transfer, so the loop has to poll until the request is done or the
    // steps run out.
    for (int step = 0; step < MOST_WAIT_STEPS && !request->IsDone(); ++step) {
        web.WaitForActivity(WAIT_STEP_MILLISECONDS);
        web.Poll();
    }
    // A failure is recorded without ending the test, and the caller still gets the text received
    // so far.
    EXPECT_TRUE(request->Succeeded()) << request->error;
    return request->text;
}

TEST(ServerProgram, KeepsALoginBuyAndResultAcrossARestartAndHandsThemToASecondDeviceBySocialLogin) {
    const platform::testing::TestCertificate certificate("IP:127.0.0.1");
    const platform::testing::TempFolder data;
    // Port 0 lets the system choose a free port, which the test then learns from the printed
    // address.
    const std::vector<std::string> arguments = {
        "--data", data.path().string(),      "--port", "0", "--cert", certificate.certificate().string(),
        "--key",  certificate.key().string()};
    platform::CurlHttp web({certificate.certificate().string()});
    Device device;
    const std::string receipt = StoreReceipt("gold120", "t-1");
    {
        ServerProgram program(arguments);
        const std::string api = program.Address() + "/api/index2.php?";
        // Also stops the test here if the program printed nothing, since no later request could
        // succeed.
        ASSERT_EQ(api.rfind("https://127.0.0.1:", 0), 0u) << api;
        device.userId = ReadReply(Fetch(web, api + device.Login()))->at("uid");
        // 30 gold to start with plus the 60 of this pack.
        EXPECT_EQ(ReadReply(Fetch(web, api + device.Buy("GooglePlay_gold_4", "t-1", receipt)))->at("gold"), "90");
        Fetch(web,
              api + device.Query("update", {{"level", "9"}, {"stars", "3"}, {"points", "4200"}, {"synchr", "False"}}));
        // The first run must be over before the second one opens the same data folder.
        EXPECT_EQ(program.Stop(), 0);
    }
    ServerProgram again(arguments);
    const std::string base = again.Address();
    const std::string api = base + "/api/index2.php?";
    const auto login = ReadReply(Fetch(web, api + device.Login()));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->at("uid"), device.userId);
    EXPECT_EQ(login->at("gold"), "91");
    EXPECT_EQ(login->at("s9"), "3");
    EXPECT_EQ(login->at("is_payment"), "1");
    // The same transaction and receipt are sent again after the restart, and the balance stays at
    // 91: the record of credited purchases is kept on disk too.
    EXPECT_EQ(ReadReply(Fetch(web, api + device.Buy("GooglePlay_gold_4", "t-1", receipt)))->at("gold"), "91");
    // The avatar the login named is one of the built-in pictures it serves.
    const std::string avatar = Fetch(web, base + "/images/avatar/" + login->at("avatar"));
    // These four bytes open every PNG file.
    EXPECT_EQ(avatar.substr(0, 4), "\x89PNG");

    // The player signs in to the social network; a second device that signs in as the same person takes the
    // same account, its gold and its progress.
    const std::string socialId = "5550001";
    const auto linked = ReadReply(Fetch(web, api + device.Login("Player", "", "", "Facebook", socialId)));
    ASSERT_TRUE(linked);
    // The account gives up its guest id and goes by the social id from now on.
    EXPECT_EQ(linked->at("uid"), socialId);
    Device second;
    const auto other = ReadReply(Fetch(web, api + second.Login("Tablet", "", "", "Facebook", socialId)));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->at("uid"), socialId);
    // A newly opened account would have 30 gold and no level 9.
    EXPECT_EQ(other->at("gold"), "91");
    EXPECT_EQ(other->at("s9"), "3");
    EXPECT_EQ(other->at("p9"), "4200");
}

TEST(ServerProgram, RefusesToStartWithoutItsOptions) {
    const platform::testing::TempFolder data;
    // The first set has no data folder, the second has a certificate without a key, and the third
    // has a port above 65535.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--port", "0"},
          std::vector<std::string>{"--data", data.path().string(), "--port", "0", "--cert", THISTLEDOWN_SERVER_PROGRAM},
          std::vector<std::string>{"--data", data.path().string(), "--port", "70000"}}) {
        ServerProgram program(arguments);
        // No signal is sent, so the program has to end by itself. Had it started serving, this
        // wait would not return.
        EXPECT_NE(program.Wait(), 0) << arguments[1];
    }
}

}  // namespace
}  // namespace server::testing
