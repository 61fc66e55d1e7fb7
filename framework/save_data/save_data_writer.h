#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "framework/prelude.h"
#include "framework/save_data/save_failure.h"

namespace Fwk {

/// Does the disk work of saves on one thread of its own, in the order that it was posted, so that syncing the disk
/// stalls no tick. Work that reads or replaces save files on the game's thread waits for it first with `Drain`.
class SaveDataWriter {
public:
    static SaveDataWriter& instance();
    /// Finishes what was posted.
    ~SaveDataWriter();

    /// Runs `work` after everything posted before it. When it throws, `onFailed` is called on the game's thread, at
    /// the next `Poll` or `Drain`, with what the exception stands for. Answers the work's number, which counts up.
    uint64_t Post(std::function<void()> work, Callback<SaveFailure> onFailed);
    /// Returns once everything posted has run, and reports its failures.
    void Drain();
    /// Reports the failures of the work that has run.
    void Poll();
    /// Whether the work of that number had run by the last `Poll` or `Drain`, which then reported its failure.
    bool HasFinished(uint64_t number) const { return number <= m_Polled; }

private:
    void Run();

    struct Job {
        std::function<void()> work;
        uint64_t number = 0;
    };

    /// Touched by the game's thread only, since callbacks belong to it.
    std::map<uint64_t, Callback<SaveFailure>> m_OnFailed;
    uint64_t m_Posted = 0;
    uint64_t m_Polled = 0;

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<Job> m_Queue;
    std::vector<std::pair<uint64_t, SaveFailure>> m_Failed;
    uint64_t m_Finished = 0;
    bool m_IsBusy = false;
    bool m_IsStopping = false;
    std::thread m_Thread;
};

}  // namespace Fwk
