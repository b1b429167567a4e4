// Stopping a calculation that runs in another thread: the thread that started it sets a flag, and
// the calculation's long loops look at it once per batch of points; beside it they tell how far
// through their points they are, for the window to show.
#pragma once

#include "model/Errors.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>

namespace kordel {

/// A calculation stopped at the user's request; it leaves no results, as a refusal does.
class CalculationStopped : public KordelError {
public:
    CalculationStopped() : KordelError(Message(Msg::CalculationStopped)) {}
};

namespace detail {
inline thread_local const std::atomic<bool>* stopRequest = nullptr;
inline thread_local std::atomic<int>* pointsDone = nullptr;
inline thread_local const std::function<void(int)>* pointsHeard = nullptr;
}  // namespace detail

/// While it lives, the calculation in this thread stops at its next stop point once `request` is
/// set (from any thread), and, when `pointsDone` is given, keeps there the thousandths of the
/// points its current stage has gone through (see reachedPoint), for any thread to read. `heard`,
/// when given, is called on this thread with each value stored there: a test holds the
/// calculation at a point of its stage through it, where its own polling could miss a short stage.
class StopOnRequest {
public:
    explicit StopOnRequest(const std::atomic<bool>& request, std::atomic<int>* pointsDone = nullptr,
                           const std::function<void(int)>* heard = nullptr) noexcept
        : previous_(detail::stopRequest),
          previousPoints_(detail::pointsDone),
          previousHeard_(detail::pointsHeard) {
        detail::stopRequest = &request;
        detail::pointsDone = pointsDone;
        detail::pointsHeard = heard;
    }
    ~StopOnRequest() {
        detail::stopRequest = previous_;
        detail::pointsDone = previousPoints_;
        detail::pointsHeard = previousHeard_;
    }
    StopOnRequest(const StopOnRequest&) = delete;
    StopOnRequest& operator=(const StopOnRequest&) = delete;

private:
    const std::atomic<bool>* previous_;
    std::atomic<int>* previousPoints_;
    const std::function<void(int)>* previousHeard_;
};

/// The stage's long loop has reached point `done` of its `total` (both counted over the stage's
/// passes, so the value only grows within a stage). Beside a stop point, never once per point.
inline void reachedPoint(std::int64_t done, std::int64_t total) {
    std::atomic<int>* sink = detail::pointsDone;
    if (sink == nullptr || total <= 0) return;
    const long double part = static_cast<long double>(done) / static_cast<long double>(total);
    const int thousandths = static_cast<int>(std::clamp(part, 0.0L, 1.0L) * 1000);
    sink->store(thousandths, std::memory_order_relaxed);
    if (const std::function<void(int)>* heard = detail::pointsHeard) (*heard)(thousandths);
}

/// A stop point: throws CalculationStopped when this thread's calculation was asked to stop.
/// Costs a load and a test; meant for once per batch of points, not once per point.
inline void stopIfRequested() {
    const std::atomic<bool>* request = detail::stopRequest;
    if (request != nullptr && request->load(std::memory_order_relaxed)) [[unlikely]]
        throw CalculationStopped();
}

}  // namespace kordel
