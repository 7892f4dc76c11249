/*
 * Keeps tasks in a map ordered by due time and then by queue number, so the first entry is always
 * the next to run.
 */
#include "MainLoop.h"

MainLoop& MainLoop::main() {
    static MainLoop loop;
    return loop;
}

void MainLoop::schedule(double delaySeconds, Task task) {
    tasks_.emplace(std::make_pair(now_ + (delaySeconds > 0 ? delaySeconds : 0), sequence_++), std::move(task));
}

void MainLoop::runDue() {
    while (!tasks_.empty() && tasks_.begin()->first.first <= now_) {
        Task task = std::move(tasks_.begin()->second);
        // Removed before it runs, because the task may itself schedule others or reset the loop.
        tasks_.erase(tasks_.begin());
        task();
    }
}

void MainLoop::advance(double seconds) {
    const double end = now_ + (seconds > 0 ? seconds : 0);
    runDue();
    while (!tasks_.empty() && tasks_.begin()->first.first <= end) {
        // With tasks due at 1 and 3, advance(2) from 0 runs the first with the clock at 1 and
        // stops at 2.
        now_ = tasks_.begin()->first.first;
        runDue();
    }
    now_ = end;
    runDue();
}

void MainLoop::reset() {
    tasks_.clear();
    now_ = 0;
}
