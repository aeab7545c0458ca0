// The remote log: how lines are encoded, how they go out in batches one request at a time, and what it keeps.
#include "core/logging/remote_logger.h"

#include <gmock/gmock.h>

#include "engine/engine_fixture.h"
#include "platform/http.h"
#include "platform/services.h"

namespace core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Logs lines through engine::Log and checks the addresses that RemoteLogger asks for. Lines wait
// in the logger's queue until a frame joins up to ten of them, encoded, into one GET address.
// While that request is open sema stays raised and nothing more goes out. HeldHttp leaves requests
// open, so a test decides when the next batch may go by ending the oldest one and running a few
// frames.
constexpr const char* ENDPOINT = "https://logs.thistledown.test/macros/s/deployment/exec";

/// Keeps every request open until the test finishes it.
class HeldHttp final : public platform::Http {
  public:
    std::shared_ptr<platform::HttpRequest> Get(std::string url) override {
        urls.push_back(std::move(url));
        // The request is shared with the logger, so ending it here is what the logger sees.
        return open.emplace_back(std::make_shared<platform::HttpRequest>());
    }
    void Poll() override {}
    bool Busy() const override { return false; }
    void WaitForActivity(int) override {}

    void FinishOldest(bool succeed = true) {
        // Leaves the function on an empty list, before front() would be called on it.
        ASSERT_FALSE(open.empty());
        if (succeed)
            open.front()->Finish();
        else
            open.front()->Fail("HTTP 500");
        open.erase(open.begin());
    }

    std::vector<std::string> urls;
    std::vector<std::shared_ptr<platform::HttpRequest>> open;
};

class RemoteLog : public engine::testing::EngineTest {
  protected:
    // install_ has already been built from services_ when this body runs, so the tests rely on the
    // installation seeing the change.
    RemoteLog() { services_.http = &http; }

    /// Built switched off, filled as the scene builder does, then switched on.
    RemoteLogger& MakeLogger(std::string url = ENDPOINT) {
        engine::Object& object = scene.Create("RemoteLogger");
        object.SetActive(false);
        RemoteLogger& logger = object.Add<RemoteLogger>();
        logger.url = std::move(url);
        object.SetActive(true);
        return logger;
    }

    /// The lines of one request, decoded back from its address.
    static std::vector<std::string> Batch(const std::string& url) {
        // Splits the lines but leaves their encoding as sent, which is why the tests compare with
        // "line+1".
        const std::string query = std::string(ENDPOINT) + "?p=";
        EXPECT_EQ(url.substr(0, query.size()), query);
        std::vector<std::string> lines;
        std::string_view rest = std::string_view(url).substr(query.size());
        // An encoded line holds no bare underscore, since UrlEncode writes it as %5f, so the
        // separator cannot be mistaken for text.
        for (std::size_t at; (at = rest.find(RemoteLogger::LINE_SEPARATOR)) != std::string_view::npos;) {
            lines.emplace_back(rest.substr(0, at));
            rest.remove_prefix(at + RemoteLogger::LINE_SEPARATOR.size());
        }
        // What follows the last separator is a line too, even when it is empty.
        lines.emplace_back(rest);
        return lines;
    }

    HeldHttp http;

  private:
    platform::Services services_;
    platform::Services::Install install_{services_};
};

// Works on UTF-16 units: those below 256 take two digits, so a newline is %0a, and larger ones
// take as many as they need, so м is %43c. A space becomes a plus. Broken UTF-8 gives one %fffd
// for each bad byte here: three for ff c0 80 and two for the cut-off e2 82.
TEST(RemoteLogEncoding, KeepsLettersAndDigitsAndWritesEveryOtherCodeUnitInLowerCaseHex) {
    const struct {
        const char* line;
        const char* encoded;
    } cases[] = {
        {"Error on the game server! (метод gold)", "Error+on+the+game+server%21+%28%43c%435%442%43e%434+gold%29"},
        {" ", "+"},
        {"", ""},
        {"SM GoldData", "SM+GoldData"},
        {"a,b\nc\t_-.~=&?%+", "a%2cb%0ac%09%5f%2d%2e%7e%3d%26%3f%25%2b"},
        {"<color=green> NA Login </color>", "%3ccolor%3dgreen%3e+NA+Login+%3c%2fcolor%3e"},
        {"(ﾟ︵ﾟ) é", "%28%ff9f%fe35%ff9f%29+%e9"},
        {"🌿", "%d83c%df3f"},  // outside the basic plane: two surrogate code units
        {"bad \xff\xc0\x80 \xe2\x82", "bad+%fffd%fffd%fffd+%fffd%fffd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RemoteLogger::UrlEncode(c.line), c.encoded);
    }
}

TEST_F(RemoteLog, SendsQueuedLinesTenARequestOneRequestAtATimeOldestFirst) {
    MakeLogger();
    for (int i = 1; i <= 25; ++i)
        engine::Log::Info("line {}", i);
    // The first request stays open through all three frames, so the other fifteen lines have to
    // wait.
    Frames(3);
    ASSERT_THAT(http.urls, SizeIs(1));
    EXPECT_THAT(Batch(http.urls[0]), ElementsAre("line+1", "line+2", "line+3", "line+4", "line+5", "line+6", "line+7",
                                                 "line+8", "line+9", "line+10"));

    http.FinishOldest();
    Frames(3);
    ASSERT_THAT(http.urls, SizeIs(2));
    EXPECT_THAT(Batch(http.urls[1]), SizeIs(10));
    EXPECT_EQ(Batch(http.urls[1]).front(), "line+11");

    http.FinishOldest();
    Frames(3);
    ASSERT_THAT(http.urls, SizeIs(3));
    EXPECT_THAT(Batch(http.urls[2]), ElementsAre("line+21", "line+22", "line+23", "line+24", "line+25"));
    http.FinishOldest();
    // The queue is empty now, and an empty queue sends no request.
    Frames(3);
    EXPECT_THAT(http.urls, SizeIs(3));
}

TEST_F(RemoteLog, SendsTheTextOfEveryTypeWithBlankAndEmptyLinesKept) {
    RemoteLogger& logger = MakeLogger();
    engine::Log::Info("SM GoldData");
    engine::Log::Warning(" ");
    engine::Log::Error("");
    engine::Log::Exception(std::runtime_error("Error on the game server!"));
    Frames(2);
    ASSERT_THAT(http.urls, SizeIs(1));
    // Four lines need three separators of four underscores. The empty third line puts two of them
    // side by side, which makes the run of eight.
    EXPECT_EQ(http.urls[0], std::string(ENDPOINT) + "?p=SM+GoldData____+________Error+on+the+game+server%21");
    EXPECT_EQ(logger.t_url, http.urls[0]);
    // The queue is emptied when the batch is sent, while sema stays up until the request ends.
    EXPECT_TRUE(logger.sema);
    EXPECT_THAT(logger.log, IsEmpty());
}

TEST_F(RemoteLog, DropsTheLinesOfAFailedRequestAndGoesOnWithTheNext) {
    RemoteLogger& logger = MakeLogger();
    engine::Log::Info("lost");
    Frames(2);
    engine::Log::Info("waits for the first request");
    Frames(2);
    EXPECT_THAT(http.urls, SizeIs(1));

    // A failure frees the logger for the next batch just as a success does, but the lost line is
    // not queued again.
    http.FinishOldest(false);
    Frames(2);
    ASSERT_THAT(http.urls, SizeIs(2));
    EXPECT_THAT(Batch(http.urls[1]), ElementsAre("waits+for+the+first+request"));
    http.FinishOldest();
    Frames(2);
    EXPECT_FALSE(logger.sema);
    EXPECT_THAT(http.urls, SizeIs(2));
}

TEST_F(RemoteLog, KeepsOnlyTheNewestThousandLinesUnderAFlood) {
    RemoteLogger& logger = MakeLogger();
    // An open request keeps the queue from draining during the flood.
    engine::Log::Info("first batch");
    Frames(2);  // in flight from here on
    for (int i = 0; i < 1500; ++i)
        engine::Log::Info("flood {}", i);
    EXPECT_THAT(logger.log, SizeIs(RemoteLogger::MAX_QUEUED_LINES));
    // The oldest lines give way: 1500 - 1000 = 500 are dropped, so "flood 0" to "flood 499" are
    // gone before any frame runs.
    EXPECT_EQ(logger.log.front(), "flood 500");
    EXPECT_EQ(logger.log.back(), "flood 1499");

    http.FinishOldest();
    Frames(2);
    ASSERT_THAT(http.urls, SizeIs(2));
    EXPECT_EQ(Batch(http.urls[1]).front(), "flood+500");
}

TEST_F(RemoteLog, WithNoEndpointKeepsAndSendsNothing) {
    RemoteLogger& logger = MakeLogger("");
    for (int i = 0; i < 20; ++i)
        engine::Log::Error("nowhere to go");
    Frames(3);
    // Called directly as well, so the empty endpoint is tried apart from what the frames do.
    logger.SendLog();
    EXPECT_THAT(logger.log, IsEmpty());
    EXPECT_THAT(http.urls, IsEmpty());
    EXPECT_FALSE(logger.sema);
}

TEST_F(RemoteLog, TakesNoLinesWhileSwitchedOffAndSendsWhatWaitedOnceBackOn) {
    RemoteLogger& logger = MakeLogger();
    engine::Log::Info("before");
    Frames(2);
    logger.object().SetActive(false);  // with the request in flight
    engine::Log::Info("while off");
    // The request ends while the logger is off, and the next batch still has to wait until it is
    // on again.
    http.FinishOldest();
    // Put straight into the queue, since a line logged now would not be taken.
    logger.log.push_back("queued earlier");
    Frames(3);
    EXPECT_THAT(http.urls, SizeIs(1));

    logger.object().SetActive(true);
    engine::Log::Info("after");
    Frames(3);
    ASSERT_THAT(http.urls, SizeIs(2));
    // "while off" is lost for good, and the line that waited goes out ahead of the new one.
    EXPECT_THAT(Batch(http.urls[1]), ElementsAre("queued+earlier", "after"));
}

}  // namespace
}  // namespace core
