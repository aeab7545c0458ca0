#pragma once
/// The device services of one run of the game, reachable from anywhere as a phone's would be. The app fills
/// them in before the scene is built and clears them when it ends; tests fill them with stand-ins.
#include <filesystem>

#include "engine/audio.h"
#include "platform/ads.h"
#include "platform/analytics_service.h"
#include "platform/cloud_services.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/key_value_store.h"
#include "platform/links.h"
#include "platform/notices.h"
#include "platform/payments.h"
#include "platform/pictures.h"
#include "platform/ping.h"
#include "platform/social_network.h"

namespace platform {

struct Services {
    Http* http = nullptr;
    Ping* ping = nullptr;
    Links* links = nullptr;
    KeyValueStore* preferences = nullptr;  // the plain store
    KeyValueStore* secure = nullptr;       // the encrypted store
    WallClock* clock = nullptr;
    Random* random = nullptr;
    Reachability* reachability = nullptr;
    Notices* notices = nullptr;
    engine::Audio* audio = nullptr;
    Pictures* pictures = nullptr;  // downloaded pictures, where the display can draw them
    SocialNetwork* social = nullptr;
    DevtodevService* devtodev = nullptr;
    GameAnalyticsService* gameAnalytics = nullptr;
    CloudServices* cloud = nullptr;
    Payments* payments = nullptr;
    Ads* ads = nullptr;
    /// Where the player's files live; stand-ins for outside services write what they would have sent there.
    std::filesystem::path dataFolder;
    AppInfo app;
    /// Asks the app to end its process after the current frame.
    bool quitRequested = false;

    static Services& Current();
    /// Installs a set of services for the run; the previous set is restored when the guard goes.
    class Install {
      public:
        explicit Install(Services& services);
        ~Install();
        Install(const Install&) = delete;
        Install& operator=(const Install&) = delete;

      private:
        Services* previous_;
    };
};

}  // namespace platform
