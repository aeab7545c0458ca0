// The card table through the driver: a hand-made table with every obstacle dealt by number, cards tapped where they
// lie, and the table read back.
#include <gmock/gmock.h>

#include <filesystem>

#include "tools/playtest/driver.h"

namespace playtest {
namespace {

std::filesystem::path Showcase() {
    const char* content = std::getenv("THISTLEDOWN_CONTENT");
    const std::filesystem::path root = content ? std::filesystem::path(content).parent_path()
                                               : std::filesystem::path(__FILE__).parent_path() / "../..";
    return root / "tools/playtest/levels/showcase";
}

class TableRun : public ::testing::Test {
  protected:
    TableRun() {
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-table-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        app::Options options;
        options.data = folder_.string();
        options.offline = true;
        options.levels = Showcase().string();
        driver = std::make_unique<Driver>(options);
        driver->Run("wait 4");
    }
    ~TableRun() override {
        driver.reset();
        std::filesystem::remove_all(folder_);
    }
    nlohmann::json Table() { return driver->Run("table"); }

    std::unique_ptr<Driver> driver;

  private:
    std::filesystem::path folder_;
};

TEST_F(TableRun, CardsAreTappedWhereTheyLieAndTheTableReadsBack) {
    ASSERT_EQ(driver->Run("level 3")["ok"], true);
    driver->Run("wait 3");
    nlohmann::json table = Table();
    ASSERT_EQ(table["CurrentLevel"], 3);
    const int pile = table["currentCard"];
    EXPECT_EQ(table["cards"][50]["state"], 5) << "the machete";
    EXPECT_EQ(table["currentLiana"], 8);
    // A King does not go onto the 7 on the pile.
    EXPECT_EQ(driver->Run("card 45")["ok"], true);
    driver->Run("wait 0.5");
    EXPECT_EQ(Table()["currentCard"], pile);
    // The machete's 8 does, and cuts every vine away.
    driver->Run("card 50");
    driver->Run("wait 0.5");
    table = Table();
    EXPECT_EQ(table["currentCard"], 50);
    EXPECT_EQ(table["currentLiana"], 0);
    EXPECT_EQ(table["cards"][4]["state"], 0) << "a vine on a covered card goes too";
    EXPECT_EQ(table["cards"][43]["state"], 0);
    // A card deeper in a stack cannot be reached past the one on top.
    EXPECT_EQ(driver->Run("card 60")["ok"], false);
    EXPECT_EQ(driver->Run("bonus 1")["ok"], false);
    EXPECT_EQ(driver->Run("bonus 0")["ok"], true);
    EXPECT_EQ(driver->Run("level 99")["ok"], false);
}

}  // namespace
}  // namespace playtest
