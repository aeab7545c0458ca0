// The stand-ins for the two analytics services write each report as one JSON line, with the parameters and
// resources in the order given and numbers as numbers; the secret key is never written.
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/sandbox/sandbox_devtodev.h"
#include "platform/sandbox/sandbox_game_analytics.h"
#include "platform/temp_folder.h"

namespace platform {
namespace {

// Returns the raw text of each line, not parsed JSON, so that the order of the fields and the form
// of the numbers can be compared too.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(SandboxAnalytics, EachReportIsOneLineInTheOrderOfItsParts) {
    testing::TempFolder folder;
    // The clock stands still, so each expected line begins with the same time.
    ManualClock clock(1'800'000'000);
    SandboxDevtodev devtodev(folder / SandboxDevtodev::FILE_NAME, clock);
    SandboxGameAnalytics gameAnalytics(folder / SandboxGameAnalytics::FILE_NAME, clock);
    // The second argument must not reach the file; the expected line has only `secretKeyGiven` to
    // show that one was passed.
    devtodev.Initialize("7a4e92b0-6c1d-4f38-a95e-03d7b2c8e461", "Lm2QxT9bHcV4nRz7WpK1sYd6GfJ3uEa8");
    // The text "true" must keep its quotes in the record and the number 5 must stay without them.
    devtodev.CustomEvent("Undo tap", {{"tap", "true"}, {"Location", 5}});
    // The first list is recorded as spent and the second as earned. "Gold" comes before "5
    // additional cards", which is not alphabetical order, so a writer that sorts its keys would
    // fail here.
    devtodev.EndProgressionEvent("Level 5", false, {{"Gold", 3}, {"5 additional cards", 1}},
                                 {{"Gold", 0}, {"Stars", 0}});
    devtodev.CurrencyAccrual(9, "Gold", AccrualType::Earned);
    devtodev.LevelUp(6, {{"Gold", 120}});
    gameAnalytics.Initialize();
    // Without a value the record has no "value" field at all; the next call passes 3, which is
    // written as 3.0.
    gameAnalytics.DesignEvent("App_launch");
    gameAnalytics.DesignEvent("Level_5:spent:Gold", 3);
    gameAnalytics.ProgressionEvent(ProgressionStatus::Fail, "Level_5");
    // The amount is written as 9.0 here, while the currency accrual above writes its 9 as a whole
    // number.
    gameAnalytics.ResourceEvent(ResourceFlow::Source, "Gold", 9, "EarnedGold", "DaylyReward");

    // ElementsAre wants exactly these lines in this order, so a report that is missing, doubled or
    // split over two lines fails. Neighbouring raw strings join into one, so the five calls match
    // five lines.
    EXPECT_THAT(
        ReadLines(folder / SandboxDevtodev::FILE_NAME),
        ::testing::ElementsAre(
            R"({"at":1800000000,"event":"initialize","appKey":"7a4e92b0-6c1d-4f38-a95e-03d7b2c8e461","secretKeyGiven":true})",
            R"({"at":1800000000,"event":"custom","name":"Undo tap","parameters":{"tap":"true","Location":5}})",
            R"({"at":1800000000,"event":"progressionEnd","name":"Level 5","successfulCompletion":false,)"
            R"("spent":{"Gold":3,"5 additional cards":1},"earned":{"Gold":0,"Stars":0}})",
            R"({"at":1800000000,"event":"currencyAccrual","amount":9,"currency":"Gold","accrualType":"earned"})",
            R"({"at":1800000000,"event":"levelUp","level":6,"resources":{"Gold":120}})"));
    EXPECT_THAT(
        ReadLines(folder / SandboxGameAnalytics::FILE_NAME),
        ::testing::ElementsAre(R"({"at":1800000000,"event":"initialize"})",
                               R"({"at":1800000000,"event":"design","name":"App_launch"})",
                               R"({"at":1800000000,"event":"design","name":"Level_5:spent:Gold","value":3.0})",
                               R"({"at":1800000000,"event":"progression","status":"fail","progression":"Level_5"})",
                               R"({"at":1800000000,"event":"resource","flow":"source","currency":"Gold","amount":9.0,)"
                               R"("itemType":"EarnedGold","itemId":"DaylyReward"})"));
}

}  // namespace
}  // namespace platform
