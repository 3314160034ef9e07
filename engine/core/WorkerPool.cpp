/*
 * Runs jobs from one queue behind a mutex: push adds at the back and wakes a thread, and each
 * thread takes from the front and runs the job outside the lock.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(int threads) {
    for (int count = 0; count < threads; ++count)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

WorkerPool::~WorkerPool() {
    // All are asked to stop before clear joins the first, so they finish side by side.
    for (std::jthread& thread : threads_)
        thread.request_stop();
    threads_.clear();
}

int WorkerPool::suitableThreads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3);
}

void WorkerPool::push(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    jobAdded_.notify_one();
}

void WorkerPool::work(const std::stop_token& stop) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            // The wait returns true when jobs are queued even after a stop, so the second test is
            // what drops them.
            if (!jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); }) || stop.stop_requested())
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

} // namespace engine
