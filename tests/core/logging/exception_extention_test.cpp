// Relayed failures: logged a frame after they were caught, as unhandled errors, while the caller goes on.
#include "core/logging/exception_extention.h"

#include <gmock/gmock.h>

#include "core/logging/remote_logger.h"
#include "engine/engine_fixture.h"
#include "engine/static_reset.h"
#include "platform/http.h"
#include "platform/services.h"

namespace core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Hands caught exceptions to ExceptionExtention and checks when and in what words they come out.
// ShowException returns without reporting; the next frame raises each failure as an unhandled
// error, which the engine fixture collects in failures and the remote log picks up. The carrier
// object is made on first use and remembered in static state, so the fixture resets that state
// before and after each test to keep one scene's carrier out of the next.
class Relay : public engine::testing::EngineTest {
  protected:
    Relay() { engine::StaticReset::RunAll(); }
    ~Relay() override { engine::StaticReset::RunAll(); }

    // Throws and catches for real, so the pointer holds an exception just as a caller's own catch
    // block would see it.
    static std::exception_ptr Caught(const char* what) {
        try {
            throw std::runtime_error(what);
        } catch (...) {
            return std::current_exception();
        }
    }
};

TEST_F(Relay, LogsTheFailureOneFrameLaterUnderASeparatorAndTheCallersMessage) {
    ExceptionExtention& relay = ExceptionExtention::Instance(scene);
    EXPECT_EQ(&ExceptionExtention::Instance(scene), &relay);
    EXPECT_EQ(scene.Find("ExceptionExtention"), &relay.object());

    relay.ShowException("LoadFromPP Exception", Caught("StoreSaveKey: not an XML document"));
    // Two failures in one frame have to come out as two separate errors, in the order they were
    // handed over.
    relay.ShowException("second", Caught("another"));
    EXPECT_THAT(failures, IsEmpty());
    Frames(1);
    EXPECT_THAT(failures,
                ElementsAre("_______________________________\nLoadFromPP Exception\nStoreSaveKey: not an XML document",
                            "_______________________________\nsecond\nanother"));
    EXPECT_EQ(std::string(ExceptionExtention::SEPARATOR), std::string(31, '_'));
    // Further frames add nothing: each failure is reported once.
    Frames(2);
    EXPECT_THAT(failures, ::testing::SizeIs(2));
}

TEST_F(Relay, MakesANewCarrierForEachRunOfTheApp) {
    engine::Object* first = &ExceptionExtention::Instance(scene).object();
    // The reset drops the remembered carrier, so the next call makes another one although the
    // scene is the same.
    engine::StaticReset::RunAll();
    EXPECT_NE(&ExceptionExtention::Instance(scene).object(), first);
}

TEST_F(Relay, ReachesTheRemoteLogLikeAnyOtherLine) {
    struct AnsweringHttp final : platform::Http {
        std::shared_ptr<platform::HttpRequest> Get(std::string url) override {
            urls.push_back(std::move(url));
            auto request = std::make_shared<platform::HttpRequest>();
            // Finishing at once means that no open request holds up the logger.
            request->Finish();
            return request;
        }
        void Poll() override {}
        bool Busy() const override { return false; }
        void WaitForActivity(int) override {}
        std::vector<std::string> urls;
    } http;
    platform::Services services;
    services.http = &http;
    const platform::Services::Install install(services);
    scene.Create("RemoteLogger").Add<RemoteLogger>().url = "https://logs.thistledown.test/exec";

    ExceptionExtention::Instance(scene).ShowException("LoadFromPP Exception", Caught("bad"));
    // The failure is logged in one frame and has to be sent after that, so more than one frame is
    // needed.
    Frames(3);
    // The logger writes an underscore as %5f, so the separator's 31 characters take 93 in the
    // address.
    const std::string underscores = [] {
        std::string encoded;
        for (int i = 0; i < 31; ++i)
            encoded += "%5f";
        return encoded;
    }();
    EXPECT_THAT(http.urls,
                ElementsAre("https://logs.thistledown.test/exec?p=" + underscores + "%0aLoadFromPP+Exception%0abad"));
}

}  // namespace
}  // namespace core
