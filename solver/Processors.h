// The processors a calculation's helper threads may take. One budget for the whole process: the
// shafts calculated side by side (kordeld-calc --jobs) and the passes of each (the integration,
// the walk of the exact points) take what the others left, down to none, so together they never
// start more threads than the processors the process may run on.
#pragma once

namespace kordel {

/// The processors this process may run on (its affinity), at least one.
int usableProcessors();

/// While it lives, holds up to `wanted` of the spare processors (those beyond the calling
/// threads) for helper threads; gives them back when it goes.
class SpareProcessors {
public:
    explicit SpareProcessors(int wanted);
    ~SpareProcessors();
    SpareProcessors(const SpareProcessors&) = delete;
    SpareProcessors& operator=(const SpareProcessors&) = delete;

    /// How many it holds: the helper threads to start.
    int count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace kordel
