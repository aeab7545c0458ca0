#include "platform/desktop/pictures_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "temp_content.h"

namespace platform::desktop {
namespace {

struct Pictures : testing::TempContent {
    Pictures() {
        Picture("backgrounds/sky.png", 64, 64, testing::Framed(64, 64, 2));
        Picture("ui/dot.png", 8, 8, testing::Framed(8, 8, 1));
    }
};

TEST(PicturesAhead, GivesEachPictureScaledToTheWindowInTheOrderAsked) {
    const Pictures content;
    const BakedAssets assets(content.root());
    PicturesAhead ahead(assets, {"dot", "nothing", "sky"});
    const std::vector<DecodedPicture> pictures = ahead.Take(0.5f);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].name, "dot");
    ASSERT_TRUE(pictures[0].scaled);
    EXPECT_EQ(pictures[0].scaled->w, 4);
    // One that cannot be read comes without pixels, for its painting to report.
    EXPECT_FALSE(pictures[1].source);
    EXPECT_FALSE(pictures[1].scaled);
    ASSERT_TRUE(pictures[2].scaled);
    EXPECT_EQ(pictures[2].scaled->h, 32);
}

TEST(PicturesAhead, LetsItsThreadsEndWhenNoWindowCame) {
    const Pictures content;
    const BakedAssets assets(content.root());
    // A start that fails before its window opens leaves the pictures untaken: their threads must not wait for a
    // window's scale for ever.
    { const PicturesAhead ahead(assets, {"sky", "dot"}); }
    SUCCEED();
}

TEST(DecodingPool, RunsEveryJobOnceSideBySideAndReturnsWhenAllHaveEnded) {
    DecodingPool pool(3);
    constexpr int JOBS = 40;
    for (int batch = 0; batch < 3; ++batch) {
        std::vector<std::atomic<int>> runs(JOBS);
        std::atomic<int> ended = 0, waiting = 0;
        std::mutex mutex;
        std::set<std::thread::id> threads;
        std::vector<std::function<void()>> jobs;
        for (int i = 0; i < JOBS; ++i)
            jobs.emplace_back([&, i] {
                {
                    const std::lock_guard lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                // The first jobs wait for one another: they can only end if they run at once.
                if (i < 4) {
                    ++waiting;
                    while (waiting < 4)
                        std::this_thread::yield();
                }
                ++runs[static_cast<std::size_t>(i)];
                ++ended;
            });
        pool.RunAll(jobs);
        EXPECT_EQ(ended, JOBS) << batch;
        for (int i = 0; i < JOBS; ++i)
            EXPECT_EQ(runs[static_cast<std::size_t>(i)], 1) << i;
        EXPECT_EQ(threads.size(), 4u) << batch;
    }
    pool.RunAll({});
}

}  // namespace
}  // namespace platform::desktop
