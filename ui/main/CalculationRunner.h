// The calculation off the window's thread: a worker thread takes a copy of the window thread's
// model, runs the calculation on it, and hands back what it left. The window waits a short while
// for the end without returning to its event loop, so that a quick calculation looks exactly as one
// run in place; a longer one goes on in the background and can be stopped.
#pragma once

#include "solver/Calculation.h"
#include "solver/Summary.h"
#include "ui/main/StrengthBeside.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace kordel {

class CalculationRunner : public QObject {
    Q_OBJECT
public:
    /// What a calculation left, taken on the window's thread once it has ended.
    struct End {
        CalcOutcome outcome;         // with the results, when solved
        std::exception_ptr failure;  // a failure it threw, other than the stop
        bool stopped = false;        // stopped on request: nothing of it is to be kept
        CalculationSummary summary;  // when solved: the exact solution's comparison
        StrengthBeside strength;     // when solved: the strength check on the same solution
    };

    explicit CalculationRunner(QObject* parent = nullptr);
    /// Stops a calculation still running and waits for its thread.
    ~CalculationRunner() override;

    /// How long the window waits for the end before it lets the calculation go on in the
    /// background; a calculation that ends within it looks as if run in place.
    std::chrono::milliseconds patience{500};

    /// Starts the calculation of a copy of `shaft` at `settings` in a thread of its own, and
    /// beside it the summary and the strength check with `strength`. Not while one runs.
    void start(const Shaft& shaft, const CalcSettings& settings,
               const StrengthInputs& strength = {});
    /// From start until the end has been taken.
    bool running() const { return worker_.joinable(); }
    /// Asks the running calculation to stop at its next stop point.
    void requestStop();
    /// Waits up to `limit` for the end without processing events, passing each stage the
    /// calculation reaches meanwhile to `onStage`; true when it has ended. After a false (at once
    /// for a limit of zero) the stages and the end are signalled from the event loop.
    bool waitFor(std::chrono::milliseconds limit, const std::function<void(int)>& onStage);
    /// The end of a calculation that has ended; running() is false afterwards.
    End take();

    /// How far the running calculation has got: the last stage reached (0 to 3) and the
    /// thousandths of the points the stage under way has gone through.
    struct Progress {
        int stage = 0;
        int pointsDone = 0;
    };
    Progress progress() const;

    /// For tests: asked on the calculation's thread at every progress it makes; while it answers
    /// true there, the calculation waits at that point until it is asked to stop. Set before
    /// start.
    std::function<bool(Progress)> holdAt;

signals:
    /// The background calculation reached a stage (1 to 3).
    void stageReached(int stage);
    /// The background calculation has ended; take() its end.
    void ended();

private:
    // What the worker and the window share for one calculation.
    struct Run {
        std::mutex mutex;
        std::condition_variable changed;
        std::atomic<bool> stop{false};
        std::atomic<int> pointsDone{0};  // thousandths, of the stage under way
        int stage = 0;                   // the last stage reached
        bool done = false;
        End end;
    };

    void work(const std::shared_ptr<Run>& run, Shaft shaft, CalcSettings settings,
              StrengthInputs strength);
    // On the window's thread, whenever the worker has moved on: signals what is new.
    void poll(const std::shared_ptr<Run>& run);

    std::shared_ptr<Run> run_;
    std::thread worker_;
    int shownStage_ = 0;
    bool inBackground_ = false;
};

}  // namespace kordel
