/*
 * Checks how a player record builds its display name and takes, refuses or downloads its photo.
 * The name and photo tests call a bare SocialData, with AvatarAssets standing for the built-in
 * sprites. The download tests start the routine on the store, and the recorded requests then wait
 * until Finish ends one and runs the frames in which the routine goes on. This lets a test choose
 * the order in which downloads end.
 */
#include <gmock/gmock.h>

#include "player_fixture.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;
const Bytes PNG{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
const Bytes JPEG{0xff, 0xd8, 0xff, 0xe0, 0, 16};
const Bytes PAGE{'<', 'h', 't', 'm', 'l', '>'};

SocialData Named(std::string first, std::string last) {
    SocialData record;
    record.FirstName = std::move(first);
    record.LastName = std::move(last);
    return record;
}

// "Konstantin Vasilyevskiyova" has 26 characters, so 17 stay: ten letters, the blank and "Vasily".
// "Alexandra Montgomery" has exactly 20 and stays whole. The blank is written even when a name is
// empty.
TEST(ProfileNames, AreCutToSeventeenCharactersAndAnEllipsisPastTwenty) {
    const struct {
        std::string_view first, last, expected;
    } cases[] = {
        {"Konstantin", "Vasilyevskiyova", "Konstantin Vasily..."},
        {"Alexandra", "Montgomery", "Alexandra Montgomery"},
        {"Player", "", "Player "},
        {"", "", " "},
        // Characters, not bytes: 21 Cyrillic letters and the blank.
        {"Александра", "Ковалевская", "Александра Ковале..."},
        {"Анна", "Ковалевская", "Анна Ковалевская"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Named(std::string(c.first), std::string(c.last)).FormatName(), c.expected) << c.expected;
}

/// Knows only the built-in avatars 1 to 10.
class AvatarAssets : public engine::PlainAssets {
  public:
    std::optional<engine::SpriteInfo> Sprite(std::string_view name) const override {
        for (int n = 1; n <= 10; ++n)
            if (name == "avatar_" + std::to_string(n)) return engine::SpriteInfo{{128, 128}, {}};
        return std::nullopt;
    }
};

TEST(ProfilePhotos, ABuiltInAvatarIsTakenByNumber) {
    const AvatarAssets assets;
    SocialData record;
    record.CreatePhoto("7", assets);
    ASSERT_TRUE(record.PhotoImg);
    EXPECT_EQ(record.PhotoImg->name, "avatar_7");
    // An empty number leaves the photo as it was, while a number without a sprite, such as 11,
    // clears it.
    record.CreatePhoto("", assets);
    EXPECT_EQ(record.PhotoImg->name, "avatar_7");
    record.CreatePhoto("11", assets);
    EXPECT_FALSE(record.PhotoImg);
}

TEST(ProfilePhotos, OnlyAPictureReplacesThePhoto) {
    SocialData record;
    record.SavePhoto(std::make_shared<const PhotoImage>(PhotoImage{{}, JPEG}));
    const PhotoRef jpeg = record.PhotoImg;
    ASSERT_TRUE(jpeg);
    // The bytes decide: a web page, an empty body and a PNG signature cut after two bytes are all
    // refused.
    for (const Bytes& bytes : {PAGE, Bytes{}, Bytes{0x89, 'P'}}) {
        record.SavePhoto(std::make_shared<const PhotoImage>(PhotoImage{{}, bytes}));
        EXPECT_EQ(record.PhotoImg, jpeg);
    }
    record.SavePhoto(nullptr);
    EXPECT_EQ(record.PhotoImg, jpeg);
    record.SavePhoto(std::make_shared<const PhotoImage>(PhotoImage{{}, PNG}));
    EXPECT_EQ(record.PhotoImg->bytes, PNG);
}

class PhotoDownloads : public testing::PlayerTest {
  protected:
    // The body and status must be in place before the request ends, because the routine reads them
    // in the frames that follow. An empty error means success.
    void Finish(std::size_t request, const Bytes& body, std::string error = {}) {
        auto& r = *http.requests.at(request);
        r.bytes = body;
        r.status = error.empty() ? 200 : 404;
        if (error.empty())
            r.Finish();
        else
            r.Fail(std::move(error));
        Frames();
    }
};

TEST_F(PhotoDownloads, FetchTheAddressAsStoredAndTheLastToFinishWins) {
    auto record = std::make_shared<SocialData>();
    record->Photo = "https://pictures.test/a b.png";
    player().StartRoutine(SocialData::DownloadPhoto(record));
    player().StartRoutine(SocialData::DownloadPhoto(record));
    ASSERT_THAT(http.urls, ::testing::ElementsAre("https://pictures.test/a b.png", "https://pictures.test/a b.png"));
    // The second request ends first, so the JPEG is stored and then replaced by the PNG of the
    // first request.
    Finish(1, JPEG);
    Finish(0, PNG);
    EXPECT_EQ(record->PhotoImg->bytes, PNG);
}

TEST_F(PhotoDownloads, AFailedOrForeignDownloadLeavesTheOldPhoto) {
    auto record = std::make_shared<SocialData>();
    record->Photo = "https://pictures.test/me.png";
    record->SavePhoto(std::make_shared<const PhotoImage>(PhotoImage{"avatar_3", {}}));
    player().StartRoutine(SocialData::DownloadPhoto(record));
    player().StartRoutine(SocialData::DownloadPhoto(record));
    // The body is a valid PNG here, so it is the failure that keeps it out.
    Finish(0, PNG, "HTTP 404");
    Finish(1, PAGE);
    EXPECT_EQ(record->PhotoImg->name, "avatar_3");
}

TEST_F(PhotoDownloads, ARecordDroppedMeanwhileIsStillSafeToFill) {
    auto record = std::make_shared<SocialData>();
    record->Photo = "https://pictures.test/top.png";
    // A weak pointer keeps nothing alive, so it shows whether the finished routine let go of the
    // last reference.
    const std::weak_ptr<SocialData> watched = record;
    player().SocialDataTopAll["42"] = record;
    player().StartRoutine(SocialData::DownloadPhoto(record));
    record.reset();
    player().SocialDataTopAll.clear();
    Finish(0, PNG);
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace core
