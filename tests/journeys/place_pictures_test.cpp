// The pictures that the map, the locations and the story find by name are baked, at the size they are laid out
// for: a rename in their generators shows here before a screen draws a hole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/playtest/driver.h"

namespace playtest {
namespace {

// Builds sprite names from a prefix and a place number, an emotion or a creature, and asks the
// assets of an offline game whether each exists at the expected size. The fixture starts a game
// over an emptied temporary folder for each test, and ExpectPicture does the lookup and the
// comparison. Wing frames are measured against the creature's own unnumbered picture instead of
// fixed figures.
constexpr int PLACES = 10;
constexpr const char* GIRL_EMOTIONS[] = {"Joy", "Smile", "Surprised", "Dreaminess", "Sorrow", "Touching"};
constexpr const char* KITTEN_EMOTIONS[] = {"Sadness", "Dreaminess", "Joy", "Resolve", "Surprised", "Discontent"};
constexpr const char* CREATURES[] = {"gull", "eagle", "bat"};
constexpr int WING_FRAMES = 3;

class PlacePictures : public ::testing::Test {
  protected:
    PlacePictures() {
        // The process id keeps test processes that run side by side apart. Tests within one
        // process share the name, so the folder is emptied first.
        folder_ = std::filesystem::temp_directory_path() / ("thistledown-pictures-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        options_.data = folder_.string();
        options_.offline = true;
        driver_ = std::make_unique<Driver>(options_);
    }
    ~PlacePictures() override {
        // Members are destroyed only after this body, so without the reset the folder would be
        // deleted under a running game.
        driver_.reset();
        std::filesystem::remove_all(folder_);
    }

    void ExpectPicture(const std::string& name, float width, float height) {
        SCOPED_TRACE(name);
        const auto picture = driver_->assets().Sprite(name);
        // Returns from this helper alone, before a null picture is read; the caller's loop goes on
        // to the next name.
        ASSERT_TRUE(picture) << "no such picture";
        EXPECT_EQ(picture->size.x, width);
        EXPECT_EQ(picture->size.y, height);
    }

    std::filesystem::path folder_;
    app::Options options_;
    std::unique_ptr<Driver> driver_;
};

TEST_F(PlacePictures, EveryPlaceHasItsMapAndItsLocationVignette) {
    for (int place = 1; place <= PLACES; ++place) {
        ExpectPicture("map_" + std::to_string(place), 1324, 4710);
        ExpectPicture("location_" + std::to_string(place), 512, 512);
    }
}

TEST_F(PlacePictures, MiraAndPipHaveEveryEmotionInOneFramingAndPipHisJournalHeads) {
    for (const char* emotion : GIRL_EMOTIONS)
        ExpectPicture(std::string("girl_") + emotion, 480, 640);
    for (const char* emotion : KITTEN_EMOTIONS) {
        ExpectPicture(std::string("kitten_") + emotion, 480, 640);
        ExpectPicture(std::string("notebook_kitten_") + emotion, 160, 160);
    }
}

TEST_F(PlacePictures, EachCreatureFliesInFramesOfOneSize) {
    for (const std::string creature : CREATURES) {
        // For "gull", creature_gull sets the size that creature_gull_1 to creature_gull_3 must
        // have.
        const auto level = driver_->assets().Sprite("creature_" + creature);
        ASSERT_TRUE(level) << creature;
        for (int frame = 1; frame <= WING_FRAMES; ++frame)
            ExpectPicture("creature_" + creature + "_" + std::to_string(frame), level->size.x, level->size.y);
    }
}

}  // namespace
}  // namespace playtest
