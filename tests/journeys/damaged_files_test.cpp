// Starts on damaged files: a cut or garbled encrypted store, a garbled record, a garbled offers store each give a
// sound start (no exception, the start menu, Play reaching the map, and after a damaged store the next save kept); a
// broken level file stops the game with one line naming the file, the level and the card.
#include <gmock/gmock.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/content_root.h"
#include "core/player/social_manager.h"
#include "core/storage/store_saver.h"
#include "platform/desktop/data_folder.h"
#include "platform/key_value_store.h"
#include "tools/playtest/driver.h"

namespace playtest {
namespace {

using nlohmann::json;

/// Past the loading window and the start-up's wait for the server.
constexpr double SETTLE_SECONDS = 2.5;

class DamagedFiles : public ::testing::Test {
  protected:
    DamagedFiles() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-damaged-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        options_.data = (folder_ / "data").string();
        options_.seed = 11;
    }
    ~DamagedFiles() override { std::filesystem::remove_all(folder_); }

    static void Ok(Driver& driver, const std::string& command) {
        const json answer = driver.Run(command);
        ASSERT_TRUE(answer["ok"]) << command << ": " << answer.dump();
    }
    static void Settle(Driver& driver) { Ok(driver, "wait " + std::to_string(SETTLE_SECONDS)); }

    /// A player who has started once and gone on to the map, so that every store has been written.
    void FirstStart(const std::function<void(Driver&)>& damageInGame = {}) {
        Driver driver(options_);
        Settle(driver);
        Ok(driver, "tap PlayButton");
        Ok(driver, "wait 1");
        if (damageInGame) damageInGame(driver);
    }

    /// The start after the damage: no exception, the start menu, and Play reaches the map. With `writes`, a save
    /// made then is found at the next start.
    void StartsSoundly(bool writes = false, std::string_view reported = {}) {
        {
            Driver driver(options_);
            Settle(driver);
            Ok(driver, "tap PlayButton");
            Ok(driver, "wait 1");
            EXPECT_NE(driver.app().scene().Find("MapWindow"), nullptr);
            const json log = driver.Run("log");
            // An exception may show only as the report, caught, that names the damaged store and its fault.
            for (const auto& line : log["lines"]) {
                const bool theReport =
                    !reported.empty() && line["text"].get<std::string>().find(reported) != std::string::npos;
                EXPECT_TRUE(theReport || line["type"] != "exception") << line["text"];
            }
            if (writes) driver.app().services().secure->SetString("FirstName", "Kept");
        }
        if (!writes) return;
        Driver again(options_);
        EXPECT_EQ(again.app().services().secure->GetString("FirstName"), "Kept");
    }

    std::filesystem::path Store() const {
        return std::filesystem::path(options_.data) / platform::DataFolder::ENCRYPTED_STORE_FILE;
    }

    std::filesystem::path folder_;
    app::Options options_;
};

using FileDamage = void (*)(const std::filesystem::path&);
struct StoreDamage {
    const char* name;
    FileDamage damage;
};

void Garble(const std::filesystem::path& file, std::streamoff at, std::string_view bytes) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

constexpr int GARBLED_BYTES = 256;
const StoreDamage STORE_DAMAGES[] = {
    {"CutInHalf", [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }},
    {"CutToNothing", [](const auto& file) { std::filesystem::resize_file(file, 0); }},
    {"GarbledInTheMiddle",
     [](const auto& file) {
         std::string bytes(GARBLED_BYTES, '\0');
         for (int i = 0; i < GARBLED_BYTES; ++i)
             bytes[static_cast<std::size_t>(i)] = static_cast<char>(0xA5 ^ i);
         Garble(file, static_cast<std::streamoff>(std::filesystem::file_size(file) / 2), bytes);
     }},
    {"GarbledAtTheHead", [](const auto& file) { Garble(file, 0, "not a store file at all"); }},
};

class DamagedStore : public DamagedFiles, public ::testing::WithParamInterface<StoreDamage> {};

TEST_P(DamagedStore, StartsSoundlyAndTakesTheNextSave) {
    FirstStart();
    // The file and what the store keeps beside it.
    for (const auto& entry : std::filesystem::directory_iterator(options_.data))
        if (entry.path().filename().string().starts_with(Store().filename().string())) GetParam().damage(entry.path());
    StartsSoundly(true);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStore, ::testing::ValuesIn(STORE_DAMAGES),
                         [](const auto& param) { return std::string(param.param.name); });

using GameDamage = void (*)(Driver&);
struct RecordDamage {
    const char* name;
    GameDamage damage;
    /// The one report that the start may give of the damage.
    const char* reported = "";
};

platform::KeyValueStore& Secure(Driver& driver) {
    return *driver.app().services().secure;
}

const RecordDamage RECORD_DAMAGES[] = {
    {"ResultsGarbled",
     [](Driver& d) { Secure(d).SetString(core::SocialManager::starsAndPointsZPPKey, "Stars1=;;==x;Points1"); }},
    {"GroupRecordGarbled",
     [](Driver& d) { Secure(d).SetString(core::SocialManager::groupVarsZPPKey, "gold=x;life=;;=9"); }},
    {"GroupRecordOutOfRange",
     [](Driver& d) {
         Secure(d).SetString(core::SocialManager::groupVarsZPPKey,
                             "gold=-40;life=-3;life_time=-5;next_level=9999;location=77;tutorialLevel=-9");
     }},
    {"BoostersRecordGarbled",
     [](Driver& d) { Secure(d).SetString(core::SocialManager::magicCardAndBoostersZPPKey, "\xff\xfe;=;extra5=q"); }},
    {"OffersStoreGarbled",
     [](Driver& d) {
         d.app().services().preferences->SetString(core::StoreSaver::keySavingPP, "{\"offers\":[{\"id\":");
     },
     "StoreSaveKey: not an XML document"},
};

class DamagedRecord : public DamagedFiles, public ::testing::WithParamInterface<RecordDamage> {};

TEST_P(DamagedRecord, StartsSoundly) {
    FirstStart(GetParam().damage);
    StartsSoundly(false, GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedRecord, ::testing::ValuesIn(RECORD_DAMAGES),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DamagedFiles, ABrokenLevelFileStopsTheGameNamingTheFileTheLevelAndTheCard) {
    const auto levels = folder_ / "levels";
    std::filesystem::create_directories(folder_);
    std::filesystem::copy(app::ContentRoot({}) / "levels", levels);
    json location;
    std::ifstream(levels / "03.json") >> location;
    location["levels"][6]["cards"][2]["card"] = "nine";
    std::ofstream(levels / "03.json") << location.dump();
    options_.levels = levels.string();
    try {
        Driver driver(options_);
        FAIL() << "the game started on a broken level file";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), ::testing::AllOf(::testing::HasSubstr("03.json"), ::testing::HasSubstr("level 7"),
                                                   ::testing::HasSubstr("cards[2]")));
    }
}

}  // namespace
}  // namespace playtest
