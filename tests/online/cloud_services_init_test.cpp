// The cloud-services start check: it keeps the default app once the SDK has everything, logs why not otherwise,
// and takes an answer that comes on another thread up on the main loop.
#include <gmock/gmock.h>

#include <thread>

#include "engine/engine_fixture.h"
#include "online/cloud_services_init.h"
#include "platform/sandbox/sandbox_cloud_services.h"
#include "platform/services.h"

namespace online {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// An SDK whose check the test answers, on the main thread or on a thread of its own.
class HeldCheck : public platform::SandboxCloudServices {
  public:
    std::function<void(platform::DependencyStatus)> pending;
    void CheckAndFixDependencies(std::function<void(platform::DependencyStatus)> done) override {
        pending = std::move(done);
    }
};

class CloudCheck : public engine::testing::EngineTest {
  protected:
    CloudCheck() : installed_(services) {}

    CloudServicesInit& Start(platform::CloudServices& cloud) {
        services.cloud = &cloud;
        auto& check = scene.Create("CloudServicesInit").Add<CloudServicesInit>();
        Frames(2);
        return check;
    }

    platform::Services services;

  private:
    platform::Services::Install installed_;
};

TEST_F(CloudCheck, TheStandInFindsEverythingAndTheDefaultAppIsKept) {
    platform::SandboxCloudServices cloud;
    const CloudServicesInit& check = Start(cloud);
    ASSERT_NE(check.app, nullptr);
    EXPECT_EQ(check.app->name, platform::SandboxCloudServices::APP_NAME);
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(CloudCheck, AMissingDependencyIsLoggedWithItsStatusAndNoAppIsKept) {
    HeldCheck cloud;
    const CloudServicesInit& check = Start(cloud);
    ASSERT_TRUE(cloud.pending);
    cloud.pending(platform::DependencyStatus::UnavailableUpdateRequired);
    Frames(2);
    EXPECT_EQ(check.app, nullptr);
    EXPECT_THAT(failures, ElementsAre("Could not resolve all cloud-services dependencies: UnavailableUpdateRequired"));
}

TEST_F(CloudCheck, AnAnswerFromAnotherThreadIsTakenUpOnTheMainLoopAndOneAfterTheSceneIsHarmless) {
    HeldCheck cloud;
    const CloudServicesInit& check = Start(cloud);
    std::thread([&] { cloud.pending(platform::DependencyStatus::Available); }).join();
    EXPECT_EQ(check.app, nullptr) << "nothing is written before the main loop looks";
    Frames(1);
    EXPECT_NE(check.app, nullptr);

    HeldCheck late;
    Start(late);
    scene.End();
    std::thread([&] { late.pending(platform::DependencyStatus::UnavailableOther); }).join();
    EXPECT_THAT(failures, IsEmpty());
}

}  // namespace
}  // namespace online
