#pragma once

#include "framework/component/group.h"

namespace kelo {

/// The lowest layer of the root: the screen stacks, oldest first, of which at most one is visible.
class Applications : public Group {
public:
    /// Throws when there is one already.
    Applications();

    static Applications& current();

    /// The stack on screen, or null.
    Application* currentApp() const;
    /// Appends a stack; a visible one hides the others.
    void add(Application& stack);
    void show(Application& stack);
    /// Removes the stack without tearing it down.
    void close(Application& stack);

private:
    void hideAll();
};

}  // namespace kelo
