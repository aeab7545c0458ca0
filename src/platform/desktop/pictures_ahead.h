#pragma once
/// Pictures decoded and scaled on threads of their own while the window opens, so that the first frame only makes
/// their textures: each is decoded at once, then scaled to the window once the window's scale is known. And a few
/// threads kept to decode a painting's new pictures side by side.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/baked_assets.h"
#include "platform/desktop/sprite_textures.h"

namespace platform::desktop {

class PicturesAhead {
  public:
    /// Starts a thread for each named picture.
    PicturesAhead(const BakedAssets& assets, const std::vector<std::string>& names);
    /// Tells the threads that no window came, if none did, and waits for them.
    ~PicturesAhead();
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    /// Hands the threads the window's scale and waits for the pictures, scaled at it. Call it once.
    std::vector<DecodedPicture> Take(float windowScale);

  private:
    /// Before the scale, so that they go after it: a scale never given wakes the threads as it goes.
    std::vector<std::future<DecodedPicture>> pictures_;
    std::promise<float> scale_;
    bool scaleGiven_ = false;
};

/// A few threads that run a batch of jobs side by side, the thread that hands them the batch taking its share; they
/// sleep between batches and end with the pool.
class DecodingPool {
  public:
    /// Starts `threads` threads besides the caller's.
    explicit DecodingPool(int threads);
    ~DecodingPool();
    DecodingPool(const DecodingPool&) = delete;
    DecodingPool& operator=(const DecodingPool&) = delete;

    /// Runs every job, each once, in the order given as threads come free, and returns once all have ended; the
    /// caller first does `meanwhile`, when given, then takes jobs too. A job must not throw.
    void RunAll(const std::vector<std::function<void()>>& jobs, const std::function<void()>& meanwhile = {});

  private:
    /// Runs the next job not yet taken, if there is one; false when there is none. Called with the lock held, which
    /// it lets go while the job runs.
    bool RunNext(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable work_, finished_;
    const std::vector<std::function<void()>>* jobs_ = nullptr;
    std::size_t next_ = 0, running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace platform::desktop
