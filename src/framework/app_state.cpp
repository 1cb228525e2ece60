/*
 * Keeps the registered clean-ups on a stack and empties it when the app ends.
 */
#include "framework/app_state.h"

#include <vector>

namespace kelo {
namespace {

std::vector<std::function<void()>> cleanUps;

}  // namespace

void atAppEnd(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void resetAppState() {
    while (!cleanUps.empty()) {
        // Taken off the stack before it runs, so a clean-up may register another, which then runs
        // next.
        const auto cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
}

}  // namespace kelo
