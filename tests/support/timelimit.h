#pragma once
// A step that hangs ends the test run with a message instead of blocking it.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace tavro::test {

// Fails the test by ending the process when a step hangs, instead of blocking the run.
class TimeLimit {
public:
    explicit TimeLimit(int seconds)
        : thread_([this, seconds] {
              std::unique_lock lock(m_);
              if (!cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                  std::fprintf(stderr, "time limit of %d s exceeded: the step hangs\n", seconds);
                  std::_Exit(3);
              }
          })
    {
    }
    ~TimeLimit()
    {
        {
            std::lock_guard lock(m_);
            done_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace tavro::test
