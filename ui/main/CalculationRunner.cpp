#include "ui/main/CalculationRunner.h"

#include "solver/Stop.h"

#include <QMetaObject>

namespace kordel {

CalculationRunner::CalculationRunner(QObject* parent) : QObject(parent) {}

CalculationRunner::~CalculationRunner() {
    if (!worker_.joinable()) return;
    requestStop();
    worker_.join();
}

void CalculationRunner::start(const Shaft& shaft, const CalcSettings& settings,
                              const StrengthInputs& strength) {
    run_ = std::make_shared<Run>();
    shownStage_ = 0;
    inBackground_ = false;
    // The worker has a shaft of its own: the window may show and change its one meanwhile.
    worker_ = std::thread(&CalculationRunner::work, this, run_, shaft, settings, strength);
}

void CalculationRunner::requestStop() {
    if (run_) run_->stop = true;
}

void CalculationRunner::work(const std::shared_ptr<Run>& run, Shaft shaft, CalcSettings settings,
                             StrengthInputs strength) {
    // A test's hold: the thread waits where it is told to, until the stop it waits for.
    const std::function<void(int)> heard = [&run, hold = holdAt](int points) {
        Progress at;
        {
            const std::lock_guard lock(run->mutex);
            at.stage = run->stage;
        }
        at.pointsDone = points;
        if (!hold(at)) return;
        while (!run->stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    const StopOnRequest stoppable(run->stop, &run->pointsDone, holdAt ? &heard : nullptr);
    // Tells the window's thread that the run moved on. The runner outlives this thread (its
    // destructor joins it), and Qt drops a queued call whose target has gone since.
    const auto notify = [this, run] {
        run->changed.notify_all();
        QMetaObject::invokeMethod(
            this, [this, run] { poll(run); }, Qt::QueuedConnection);
    };
    End end;
    try {
        end.outcome = calculate(shaft, settings, [&run, &notify](int stage) {
            {
                const std::lock_guard lock(run->mutex);
                run->stage = stage;
                run->pointsDone = 0;
            }
            notify();
        });
        // The summary of the same shaft, so that it belongs to these results and a fine
        // scheme's exact solution never holds up the window.
        if (end.outcome.solved) {
            const Results& results = *end.outcome.results;
            SummarySolution solution;
            try {
                end.summary = summarizeCalculation(shaft, results, strength.poisson, solution);
            } catch (const CalculationStopped&) {
                throw;
            } catch (const KordelError& e) {
                // The results stand; only their summary is missing, and the window says why.
                end.summary.refusals.assign(1, e.message());
            }
            // The strength check and the diagrams' values on the summary's exact solution; without
            // one the strength window says why, with the summary's words.
            try {
                if (solution.solution) {
                    end.strength =
                        strengthBeside(shaft, *solution.solution, solution.atPoints,
                                       results.Shem.step, strength, settings.decimalSeparator);
                } else {
                    end.strength.inputs = strength;
                    end.strength.outcome.refusals = end.summary.refusals;
                }
            } catch (const CalculationStopped&) {
                throw;
            } catch (const KordelError& e) {
                end.strength.outcome.refusals.assign(1, e.message());
            }
        }
    } catch (const CalculationStopped&) {
        end.stopped = true;
    } catch (...) {
        // Out of memory for a scheme near the cap included: reported on the window's thread.
        end.failure = std::current_exception();
    }
    {
        const std::lock_guard lock(run->mutex);
        run->end = std::move(end);
        run->done = true;
    }
    notify();
}

bool CalculationRunner::waitFor(std::chrono::milliseconds limit,
                                const std::function<void(int)>& onStage) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock lock(run_->mutex);
    while (limit > std::chrono::milliseconds::zero()) {
        const bool moved = run_->changed.wait_until(
            lock, deadline, [this] { return run_->done || run_->stage != shownStage_; });
        if (!moved) break;
        if (run_->stage != shownStage_) {
            // Every stage is shown, also when the calculation has gone on past several.
            const int stage = ++shownStage_;
            lock.unlock();
            onStage(stage);
            lock.lock();
            continue;
        }
        return true;
    }
    inBackground_ = true;
    lock.unlock();
    // What happened between the last look and now is signalled from the event loop.
    QMetaObject::invokeMethod(
        this, [this, run = run_] { poll(run); }, Qt::QueuedConnection);
    return false;
}

void CalculationRunner::poll(const std::shared_ptr<Run>& run) {
    if (run != run_ || !inBackground_ || !worker_.joinable()) return;
    int stage = 0;
    bool done = false;
    {
        const std::lock_guard lock(run->mutex);
        stage = run->stage;
        done = run->done;
    }
    while (shownStage_ < stage) emit stageReached(++shownStage_);
    if (done) {
        inBackground_ = false;
        emit ended();
    }
}

CalculationRunner::Progress CalculationRunner::progress() const {
    if (!run_) return {};
    Progress p;
    {
        const std::lock_guard lock(run_->mutex);
        p.stage = run_->stage;
    }
    p.pointsDone = run_->pointsDone.load(std::memory_order_relaxed);
    return p;
}

CalculationRunner::End CalculationRunner::take() {
    worker_.join();
    End end;
    {
        const std::lock_guard lock(run_->mutex);
        end = std::move(run_->end);
    }
    run_.reset();
    return end;
}

}  // namespace kordel
