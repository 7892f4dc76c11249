#pragma once
// The main thread's run loop on a virtual clock. Tasks run one at a time, in the order of their
// due time and, for equal times, in the order they were queued. The clock moves only when told
// to, so runs are the same every time.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

class MainLoop {
public:
    using Task = std::function<void()>;

    static MainLoop& main();

    // Seconds of virtual time since the phone started.
    double now() const { return now_; }
    void schedule(double delaySeconds, Task task);
    // Runs every task that is due, those queued meanwhile for now included.
    void runDue();
    // Moves the clock on, running each task when the clock reaches it.
    void advance(double seconds);
    // How many tasks are queued, due or not.
    std::size_t pendingCount() const { return tasks_.size(); }
    // Drops every task and sets the clock back to zero.
    void reset();

private:
    double now_ = 0;
    std::uint64_t sequence_ = 0;
    std::map<std::pair<double, std::uint64_t>, Task> tasks_;
};
