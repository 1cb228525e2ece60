#pragma once

#include <functional>
#include <optional>

namespace kelo {

/// Runs `cleanUp` once, when the running app ends.
void atAppEnd(std::function<void()> cleanUp);
/// Runs the clean-ups, the latest first. `Runtime` does this.
void resetAppState();

/// The one `State` of the running app, made on first use and dropped when the app ends. Static facades keep
/// their data here rather than in plain statics, so that one process can run many apps in a row.
template <class State>
State& appState() {
    static std::optional<State> state;
    if (!state) {
        state.emplace();
        atAppEnd([] { state.reset(); });
    }
    return *state;
}

}  // namespace kelo
