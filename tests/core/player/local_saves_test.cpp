/*
 * Checks that local saves reach both the live field and storage: counters, progress and volumes go
 * to a name in the group record, the sound volume also to a key of its own, and the language to
 * its own key alone. The fixture writes a first-run record for the saves to change. The last test
 * stands apart and checks, without a store, which level numbers count as tutorials.
 */
#include <gmock/gmock.h>

#include "player_fixture.h"

namespace core {
namespace {

class LocalSaves : public testing::PlayerTest {
  protected:
    LocalSaves() { player().WriteFirstRun(); }
};

TEST_F(LocalSaves, EachSetsItsFieldAndItsNameInTheGroupRecord) {
    const struct {
        void (SocialManager::*save)(int);
        int SocialManager::*field;
        std::string_view name;
    } saves[] = {
        {&SocialManager::SaveLocation, &SocialManager::location, "location"},
        {&SocialManager::SaveNextLevel, &SocialManager::next_level, "next_level"},
        {&SocialManager::SaveCounterRewardedVideo, &SocialManager::counter_rewarded_video, "counter_rewarded_video"},
        {&SocialManager::SaveLifeRewardedVideo, &SocialManager::life_rewarded_video, "life_rewarded_video"},
        {&SocialManager::SaveCounterDayBonus, &SocialManager::counter_day_bonus, "counter_day_bonus"},
        {&SocialManager::SaveCounterSpinWheel, &SocialManager::counter_spin_wheel, "counter_spin_wheel"},
        {&SocialManager::SaveCounterAction, &SocialManager::counter_action, "counter_action"},
    };
    for (const auto& s : saves) {
        SCOPED_TRACE(s.name);
        // Taken afresh for each save, so comparing the whole records shows that one name alone
        // changed and kept its place. 17 is the first-run value of none of these fields, so a save
        // that does nothing fails.
        const VarRecord before = player().DicFromZPPKey(SocialManager::groupVarsZPPKey);
        (player().*s.save)(17);
        EXPECT_EQ(player().*s.field, 17);
        VarRecord expected = before;
        expected.Set(s.name, "17");
        EXPECT_EQ(Stored(SocialManager::groupVarsZPPKey), expected.Text());
    }
}

TEST_F(LocalSaves, VolumesAreWrittenWithoutATrailingFraction) {
    player().SaveMusicOn(1);
    EXPECT_EQ(StoredValue(SocialManager::groupVarsZPPKey, "musicOn"), "1");
    player().SaveMusicOn(0);
    EXPECT_EQ(player().musicOn, 0);
    EXPECT_EQ(StoredValue(SocialManager::groupVarsZPPKey, "musicOn"), "0");

    player().SaveSoundOn(0);
    EXPECT_EQ(player().soundOn, 0);
    EXPECT_EQ(StoredValue(SocialManager::groupVarsZPPKey, "soundOn"), "0");
    EXPECT_TRUE(secure.HasKey("soundOn"));
    // The default of -1 cannot be taken for a stored 0.
    EXPECT_EQ(secure.GetFloat("soundOn", -1), 0);
}

TEST_F(LocalSaves, TheLanguageGoesToItsOwnKeyOnly) {
    const std::string record = Stored(SocialManager::groupVarsZPPKey);
    player().SaveLanguage("Русский");
    EXPECT_EQ(player().language, "Русский");
    EXPECT_EQ(secure.GetString("language"), "Русский");
    EXPECT_EQ(Stored(SocialManager::groupVarsZPPKey), record);
}

TEST(TutorialLevels, AreTheElevenLevelsThatTeachSomething) {
    // The range starts below the first level, so -1 and 0 are checked as no tutorial, along with
    // gaps such as 3 to 5.
    for (int level = -1; level <= 60; ++level) {
        const bool expected = level == 1 || level == 2 || level == 6 || level == 7 || level == 8 || level == 12 ||
                              level == 15 || level == 21 || level == 26 || level == 34 || level == 39;
        EXPECT_EQ(SocialManager::IsLevelTutorial(level), expected) << level;
    }
}

}  // namespace
}  // namespace core
