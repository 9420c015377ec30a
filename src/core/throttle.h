#pragma once

#include <optional>

namespace game {

/// Keeps something from happening too often, in the whole seconds of Utils::getCurrentTime.
class Throttle {
public:
    /// Whether it has never happened, or at least `gap` seconds ago.
    bool ready(int gap) const;
    /// It happens now.
    void mark();
    /// Both at once: `if (!throttle.pass(2)) return showToast(tooFast);`. A refusal leaves the time as it was.
    [[nodiscard]] bool pass(int gap);

private:
    std::optional<int> last_;
};

}  // namespace game
