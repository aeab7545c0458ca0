// Ad videos: the interstitial that the ad removal stops, the wait of at most 20 s of game time for a placement,
// and what a finished, skipped or failed rewarded video gives.
#include <gmock/gmock.h>

#include "core/player/social_manager.h"
#include "platform/key_value_store.h"
#include "shop/shop_fixture.h"

namespace shop::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Ads : public ShopTest {
  protected:
    // Takes away the reports made during startup, so that a test finds only its own.
    void SetUp() override {
        StartUp();
        Frames(1);
        reports.Take();
    }
};

TEST_F(Ads, TheInterstitialShowsAtOnceWhenReadyAndNeverOnceTheAdsAreRemoved) {
    ASSERT_TRUE(adService.IsInitialized());
    ads().ShowVideo();
    EXPECT_TRUE(adService.Showing());
    adService.Finish(platform::AdResult::Finished);
    core::SocialManager::Secure().SetInt("ad_delete", 1);
    ads().ShowVideo();
    // Gives a delayed interstitial time to appear before its absence is checked.
    RunFor(1);
    EXPECT_FALSE(adService.Showing());
    // Rewarded videos still play.
    ads().ShowRewardedVideoLife();
    EXPECT_TRUE(adService.Showing());
}

TEST_F(Ads, APlacementReadyWithinTwentySecondsIsShownAndALaterOneIsNot) {
    // A video on screen keeps the placement waiting.
    adService.Show("video", nullptr);
    // The wait starts with this call. After 19.9 s the placement is still pending, so it shows
    // within two frames of the screen becoming free.
    ads().ShowRewardedVideo("GooglePlay_video");
    RunFor(19.9);
    adService.Finish(platform::AdResult::Skipped);
    Frames(2);
    EXPECT_TRUE(adService.Showing());
    // Closes the placement just shown, so the second half starts with a free screen.
    adService.Finish(platform::AdResult::Skipped);

    adService.Show("video", nullptr);
    ads().ShowRewardedVideo("");
    // Just past the 20 s limit, the placement has been given up, and ending the blocking video
    // brings nothing up.
    RunFor(20.2);
    adService.Finish(platform::AdResult::Skipped);
    Frames(2);
    EXPECT_FALSE(adService.Showing());
}

TEST_F(Ads, AFinishedGoldVideoIsCreditedByTheServerUnderItsLot) {
    ads().ShowRewardedVideo("GooglePlay_video");
    adService.Finish(platform::AdResult::Finished);
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    // The video's id is matched only by its leading digits, so the rest of the number may vary.
    EXPECT_THAT(sent[0], HasSubstr("GoldData(buy_gold,GooglePlay_video,video-1798761"));
    EXPECT_THAT(reports.Take(), Contains("dd inapp Gold / Get gold / 1 / 1 / Rewarded video"));
    // Skipped and failed videos give nothing.
    for (const auto result : {platform::AdResult::Skipped, platform::AdResult::Failed}) {
        // Requests hands over what was sent and forgets it, so the check after this loop sees only
        // what these two videos caused.
        ads().ShowRewardedVideo("");
        adService.Finish(result);
    }
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(Ads, AFinishedLifeVideoGivesOneLifeUpToFiveAndCountsAgainstTheDay) {
    // From 2 lives a video leads to 3. At 5 the lives stay as they are, yet the video still counts
    // against the day.
    const struct { int lives, expected; } cases[] = {{2, 3}, {5, 5}};
    for (const auto& c : cases) {
        store().life = c.lives;
        store().SaveLives();
        const int counted = store().life_rewarded_video;
        ads().ShowRewardedVideoLife();
        adService.Finish(platform::AdResult::Finished);
        EXPECT_EQ(store().life, c.expected);
        EXPECT_EQ(store().life_rewarded_video, counted + 1);
    }
    ads().ShowRewardedVideoLife();
    adService.Finish(platform::AdResult::Skipped);
    // Two finished videos were counted, and the skipped one added nothing.
    EXPECT_EQ(store().life_rewarded_video, 2);
    EXPECT_THAT(reports.Take(), Contains("ga resource source Life 5 Reward VideoAd"));
}

}  // namespace
}  // namespace shop::testing
