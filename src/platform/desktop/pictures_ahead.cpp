/*
 * Moves picture decoding off the calling thread in two ways. PicturesAhead starts one task per
 * name, which decodes, then blocks on a shared future until Take or the destructor supplies the
 * scale. DecodingPool keeps threads asleep until RunAll publishes a batch; they and the caller
 * then draw jobs through RunNext, with one mutex guarding the batch, the next index and the
 * running count.
 */
#include "platform/desktop/pictures_ahead.h"

#include <SDL.h>

namespace platform::desktop {

namespace {

/// No window, and nothing to scale to.
constexpr float NO_WINDOW = 0;

DecodedPicture ReadAhead(const BakedAssets& assets, std::string name, std::shared_future<float> scale) {
    DecodedPicture picture = DecodePicture(assets, std::move(name));
    if (const float windowScale = scale.get(); picture.source && windowScale > NO_WINDOW)
        ScaleToWindow(assets, picture, windowScale);
    return picture;
}

}  // namespace

PicturesAhead::PicturesAhead(const BakedAssets& assets, const std::vector<std::string>& names) {
    PrepareDecoding();
    const std::shared_future<float> scale = scale_.get_future().share();
    for (const std::string& name : names)
        pictures_.push_back(std::async(std::launch::async, ReadAhead, std::cref(assets), name, scale));
}

PicturesAhead::~PicturesAhead() {
    // The futures wait for their threads as they go, and each thread waits for a scale.
    if (!scaleGiven_) scale_.set_value(NO_WINDOW);
}

std::vector<DecodedPicture> PicturesAhead::Take(float windowScale) {
    // The scale goes out before any result is awaited, as every task blocks on it. A promise takes
    // one value, so a second call would throw.
    scale_.set_value(windowScale);
    scaleGiven_ = true;
    std::vector<DecodedPicture> taken;
    for (auto& picture : pictures_)
        taken.push_back(picture.get());
    return taken;
}

DecodingPool::DecodingPool(int threads) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] {
            {
                std::unique_lock lock(mutex_);
                while (true) {
                    work_.wait(lock, [this] { return stopping_ || (jobs_ && next_ < jobs_->size()); });
                    if (stopping_) break;
                    RunNext(lock);
                }
            }
            // What SDL keeps for this thread, as the error of a picture that could not be read, goes with it.
            SDL_TLSCleanup();
        });
}

DecodingPool::~DecodingPool() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that a worker about to sleep cannot miss the change.
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

bool DecodingPool::RunNext(std::unique_lock<std::mutex>& lock) {
    if (!jobs_ || next_ >= jobs_->size()) return false;
    const std::function<void()>& job = (*jobs_)[next_++];
    // Counted before unlocking, so RunAll cannot return and let go of the batch while this job
    // runs.
    ++running_;
    lock.unlock();
    job();
    lock.lock();
    if (--running_ == 0 && next_ >= jobs_->size()) finished_.notify_all();
    return true;
}

void DecodingPool::RunAll(const std::vector<std::function<void()>>& jobs, const std::function<void()>& meanwhile) {
    std::unique_lock lock(mutex_);
    jobs_ = &jobs;
    next_ = 0;
    work_.notify_all();
    if (meanwhile) {
        // Workers need the mutex to take jobs while the caller is busy.
        lock.unlock();
        meanwhile();
        lock.lock();
    }
    while (RunNext(lock)) {
    }
    // No job is left to take, but workers may still be running theirs.
    finished_.wait(lock, [this] { return running_ == 0; });
    jobs_ = nullptr;
}

}  // namespace platform::desktop
