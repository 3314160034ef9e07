/*
 * Checks that jobs run on the pool's threads, that results come back through futures, and that the
 * pool's destructor waits for the job in progress.
 */
#include "engine/core/WorkerPool.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <set>

namespace engine {
namespace {

TEST(WorkerPool, RunsEveryJobOnItsOwnThreadsAndGivesBackItsResult) {
    WorkerPool pool(3);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    constexpr int jobs = 200;
    std::vector<std::future<int>> results;
    results.reserve(jobs);
    for (int job = 0; job < jobs; ++job) {
        // The job number is captured by value because the loop moves on before the job runs. The
        // set is shared by reference, hence the lock.
        results.push_back(pool.run([&, job] {
            const std::scoped_lock lock(mutex);
            threads.insert(std::this_thread::get_id());
            return job * job;
        }));
    }
    // Each get() waits for its job, so the set can be read below without the lock.
    for (int job = 0; job < 200; ++job)
        EXPECT_EQ(results[job].get(), job * job);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    EXPECT_LE(threads.size(), 3);
}

TEST(WorkerPool, EndsOnlyOnceTheJobThatRunsIsDone) {
    // These outlive the pool, whose job still writes to them while the pool ends.
    std::promise<void> started;
    std::atomic<bool> done = false;
    std::future<void> running;
    std::future<void> waiting;
    {
        WorkerPool pool(1);
        running = pool.run([&] {
            started.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done = true;
        });
        waiting = pool.run([] {});
        // Makes sure that the only worker is inside the first job when the pool is destroyed.
        started.get_future().wait();
    }
    EXPECT_TRUE(done);
    EXPECT_NO_THROW(running.get());
    // Whether the second job began before the pool ended is up to the threads; either way its future is settled.
    EXPECT_EQ(waiting.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

} // namespace
} // namespace engine
