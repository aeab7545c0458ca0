#include "app/app.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <string_view>

#include "engine/localization/localization.h"
#include "meta/stories/story_book.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/encrypted_store.h"
#include "platform/desktop/interface_reachability.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/tcp_ping.h"
#include "platform/sandbox/sandbox_ads.h"
#include "platform/sandbox/sandbox_cloud_services.h"
#include "platform/sandbox/sandbox_devtodev.h"
#include "platform/sandbox/sandbox_game_analytics.h"
#include "platform/sandbox/sandbox_notices.h"
#include "platform/sandbox/sandbox_payments.h"
#include "platform/sandbox/sandbox_social_network.h"
#include "scene/game_scene.h"
#include "scene/languages.h"
#include "scene/shop/store_dialogs.h"
#include "scene/windows/sign_in_dialog.h"
#include "server/fronts/in_process_ping.h"
#include "server/fronts/stand_in.h"
#include "table/level_file.h"

namespace app {
namespace {

/// Without --now the headless driver starts at a fixed moment, so that its runs repeat.
constexpr std::int64_t DEFAULT_HEADLESS_START = 1'798'761'600;  // 2027-01-01 00:00 UTC

/// The device's language by the locale's language code, in the names the game uses.
std::string SystemLanguage() {
    static constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {
        {"en", "English"}, {"ru", "Russian"},    {"de", "German"},  {"es", "Spanish"},
        {"fr", "French"},  {"pt", "Portuguese"}, {"it", "Italian"}, {"ja", "Japanese"}};
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view code = std::string_view(value).substr(0, 2);
        for (const auto& [prefix, name] : LANGUAGES)
            if (code == prefix) return std::string(name);
        return "";
    }
    return "";
}

std::uint64_t TimeSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

core::Settings LoadSettings(const Options& options, const std::filesystem::path& content) {
    core::Settings settings = core::Settings::Load(content / "settings.toml", options.settings);
    if (!options.server.empty()) settings.Set("server.address", options.server);
    return settings;
}

StartChecks::StartChecks(core::Settings checkedSettings, std::unique_ptr<platform::DataFolder> folder)
    : settings(std::move(checkedSettings)), data(std::move(folder)) {}
StartChecks::StartChecks(StartChecks&&) noexcept = default;
StartChecks& StartChecks::operator=(StartChecks&&) noexcept = default;
StartChecks::~StartChecks() = default;

StartChecks CheckStart(const Options& options, const std::filesystem::path& content) {
    core::Settings settings = LoadSettings(options, content);
    return {std::move(settings), std::make_unique<platform::DataFolder>(options.data)};
}

App::App(const Options& options, Mode mode, const std::filesystem::path& content, const engine::Assets& assets,
         engine::Audio& audio, platform::Pictures* pictures, const HttpWrapper& wrapHttp)
    : App(options, mode, CheckStart(options, content), content, assets, audio, pictures, wrapHttp) {}

App::App(const Options& options, Mode mode, StartChecks checked, const std::filesystem::path& content,
         const engine::Assets& assets, engine::Audio& audio, platform::Pictures* pictures, const HttpWrapper& wrapHttp)
    : mode_(mode), settings_(std::move(checked.settings)), data_(std::move(checked.data)) {
    // Every level is checked before the game starts; a faulty file stops it with the file, level and card. The
    // files are read while the stores open and the store's key is derived, which takes as long; a fault in the
    // stores is still the one reported first.
    const std::filesystem::path levels =
        options.levels.empty() ? content / "levels" : std::filesystem::path(options.levels);
    std::future<table::LevelBook> levelsRead = std::async(std::launch::async, table::LoadLevels, levels);
    preferences_ = std::make_unique<platform::SqliteStore>(data_->File(platform::DataFolder::PLAIN_STORE_FILE));
    secure_ =
        std::make_unique<platform::EncryptedStore>(data_->File(platform::DataFolder::ENCRYPTED_STORE_FILE),
                                                   settings_.String("store.password"), settings_.String("store.salt"));
    platform::CurlHttpOptions web;
    web.ca_file = settings_.String("server.ca_file");
    http_ = std::make_unique<platform::CurlHttp>(web);
    ping_ = std::make_unique<platform::TcpPing>();
    links_ = std::make_unique<platform::DesktopLinks>();
    reachability_.Set(!options.offline);

    if (mode == Mode::Headless) {
        manualClock_ =
            std::make_unique<platform::ManualClock>(static_cast<double>(options.now.value_or(DEFAULT_HEADLESS_START)));
        random_ = std::make_unique<platform::Random>(options.seed.value_or(0));
        services_.clock = manualClock_.get();
    } else {
        clock_ = std::make_unique<platform::SystemClock>();
        random_ = std::make_unique<platform::Random>(options.seed.value_or(TimeSeed()));
        services_.clock = clock_.get();
    }
    if (settings_.String("server.address").empty()) {
        // Without a server the stand-in answers in-process, with its accounts beside the player's own files.
        standIn_ = std::make_unique<server::StandIn>(
            content, data_->File(server::StandIn::ACCOUNTS_FILE), *services_.clock,
            server::SharedSecrets{settings_.String("server.app_secret"), settings_.String("server.key"),
                                  settings_.String("server.iv")},
            *http_);
        settings_.Set("server.address", std::string(server::InProcessServer::ADDRESS));
        ping_ = std::make_unique<server::InProcessPing>();
    }
    if (wrapHttp) wrappedHttp_ = wrapHttp(standIn_ ? standIn_->http() : *http_);
    // No desktop has a phone's notice service; the stand-in writes what it would show into the data folder.
    notices_ =
        std::make_unique<platform::SandboxNotices>(data_->File(platform::SandboxNotices::FILE_NAME), *services_.clock);
    services_.notices = notices_.get();
    // Nor does it reach a social network, analytics or cloud services: stand-ins write what they would have sent.
    social_ = std::make_unique<platform::SandboxSocialNetwork>(data_->File(platform::SandboxSocialNetwork::FILE_NAME),
                                                               *services_.clock);
    devtodev_ = std::make_unique<platform::SandboxDevtodev>(data_->File(platform::SandboxDevtodev::FILE_NAME),
                                                            *services_.clock);
    gameAnalytics_ = std::make_unique<platform::SandboxGameAnalytics>(
        data_->File(platform::SandboxGameAnalytics::FILE_NAME), *services_.clock);
    cloud_ = std::make_unique<platform::SandboxCloudServices>();
    // Nor a phone's store and advert service: the stand-ins ask the player on plainly labelled dialogs.
    payments_ = std::make_unique<platform::SandboxPayments>(data_->File(platform::SandboxPayments::FILE_NAME),
                                                            *services_.clock, settings_.String("payments.receipt_key"));
    ads_ = std::make_unique<platform::SandboxAds>(data_->File(platform::SandboxAds::FILE_NAME), *services_.clock);
    services_.payments = payments_.get();
    services_.ads = ads_.get();
    services_.social = social_.get();
    services_.devtodev = devtodev_.get();
    services_.gameAnalytics = gameAnalytics_.get();
    services_.cloud = cloud_.get();
    services_.dataFolder = data_->Path();
    services_.http = &http();
    services_.ping = ping_.get();
    services_.links = links_.get();
    services_.preferences = preferences_.get();
    services_.secure = secure_.get();
    services_.random = random_.get();
    if (mode == Mode::Window && !options.offline)
        deviceReachability_ = std::make_unique<platform::desktop::InterfaceReachability>();
    services_.reachability = deviceReachability_ ? deviceReachability_.get() : &reachability_;
    services_.audio = &audio;
    services_.pictures = pictures;
    services_.app = {std::string(THISTLEDOWN_VERSION), settings_.String("app.platform"),
                     settings_.String("app.application_id"), mode == Mode::Headless ? std::string() : SystemLanguage()};
    installed_ = std::make_unique<platform::Services::Install>(services_);

    // The interface's texts, one file a language; the start gate picks the language. The term store reads the
    // same files under its own names of the languages.
    if (const auto texts = content / "text"; std::filesystem::is_directory(texts)) {
        engine::Localization::Instance().LoadFolder(texts);
        scene::LoadTermStore(texts);
    }
    table::LevelBook book = levelsRead.get();
    scene_ = std::make_unique<engine::Scene>(assets);
    scene_->SetAudio(audio);
    // The stories likewise, with their texts; without the list the game has no stories.
    meta::StoryBook stories = meta::LoadStoryBook(content / "stories");
    scene::BuildGameScene(*scene_, settings_, std::move(book), std::move(stories));
    social_->askSignIn = [this] {
        scene::OpenSignInDialog(*scene_, [social = social_.get()](bool accepted) { social->FinishSignIn(accepted); });
    };
    payments_->askPurchase = [this](const std::string& product, const std::string& price) {
        scene::OpenStoreDialog(*scene_, product, price, [store = payments_.get()](bool paid) { store->Answer(paid); });
    };
    ads_->askShow = [this](const std::string& /*placement*/) {
        scene::OpenVideoDialog(*scene_, [ads = ads_.get()](bool watched) {
            ads->Finish(watched ? platform::AdResult::Finished : platform::AdResult::Skipped);
        });
    };
}

App::~App() {
    social_->askSignIn = nullptr;
    payments_->askPurchase = nullptr;
    ads_->askShow = nullptr;
    // The scene ends while the services it uses are still installed.
    scene_.reset();
    installed_.reset();
}

platform::Http& App::http() {
    if (wrappedHttp_) return *wrappedHttp_;
    return standIn_ ? standIn_->http() : *http_;
}

void App::SetAudio(engine::Audio& audio) {
    services_.audio = &audio;
    scene_->SetAudio(audio);
}

const std::filesystem::path& App::dataFolder() const {
    return data_->Path();
}

void App::Frame(double seconds) {
    http().Poll();
    ping_->Poll();
    social_->Poll();
    payments_->Poll();
    // The social network's screen, while it is up, takes the back key before the game hears it.
    if (scene_->input().back && social_->SigningIn()) {
        scene_->input().back = false;
        if (!scene::CancelSignInDialog(*scene_)) social_->FinishSignIn(false);
    }
    // So do the test store's and the test video's.
    if (scene_->input().back && (payments_->Asking() || ads_->Showing())) {
        scene_->input().back = false;
        scene::CancelStandInDialog(*scene_);
    }
    if (manualClock_) manualClock_->Advance(seconds);
    scene_->Frame(seconds);
}

}  // namespace app
