/*
 * Counts the processors open to the process and lends out the spare ones through one atomic
 * counter, which each constructor lowers and its destructor raises by the same count.
 */
#include "solver/Processors.h"

#include <algorithm>
#include <atomic>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace kordel {

namespace {

// Processors beyond one calling thread, shared by everything that runs at once.
std::atomic<int>& spareProcessors() {
    static std::atomic<int> spare{usableProcessors() - 1};
    return spare;
}

}  // namespace

int usableProcessors() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(CPU_COUNT(&set), 1);
#endif
    return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

SpareProcessors::SpareProcessors(int wanted) {
    std::atomic<int>& spare = spareProcessors();
    int have = spare.load();
    do {
        // A failed exchange reloads have, so the share is worked out again: 3 spare and 4 wanted
        // gives 3. At zero the loop ends without writing.
        count_ = std::clamp(have, 0, std::max(wanted, 0));
    } while (count_ > 0 && !spare.compare_exchange_weak(have, have - count_));
}

SpareProcessors::~SpareProcessors() { spareProcessors() += count_; }

}  // namespace kordel
