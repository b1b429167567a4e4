// The calculation sequence between the click on "Расчет" and the repaint, shared by the window
// and the command-line calculator.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kordel {

struct CalcOutcome {
    bool solved = false;
    /// Texts for the error dialog ("Error", stop icon), one box each, in the order to show them.
    /// Empty exactly when solved.
    std::vector<std::string> refusals;
    /// StatusBar1 panel (0..3) and its text, in the order they are written. Set only when solved.
    std::vector<std::pair<int, std::string>> statusTexts;
};

/// Runs the whole calculation on the model variables (lists, Shag, ModulUpr). Discards the old
/// results first; calls progress(1), progress(2) and progress(3) at the stages (the caller repaints
/// and then sets 4 itself). On success Shem and React hold the new results; on a refusal, or when
/// a failure is thrown, both are absent and nothing else of the model's results changed.
CalcOutcome Calculate(bool resultants, char decimalSeparator,
                      const std::function<void(int)>& progress = {});

}  // namespace kordel
