#pragma once

#include <gtest/gtest.h>

#include "support/framework/driver.h"

namespace kelo {
class Page;
}

namespace test {

/// The framework alone, started at 720 by 1280 without a screen, for tests that bring small pages of their
/// own.
///
/// What a test creates is freed at the driver's next action unless it has a parent or a `Ref`.
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest();

    /// Pushes the component as a page onto the stack on screen, or opens a stack for it.
    template <class T>
    T& open(T& page) {
        push(page);
        return page;
    }
    /// Pushes an empty white page, to `build` components on; `settle` loads their pictures.
    kelo::UIComponent& blankPage();
    /// Pushes a page with a title bar around the body.
    kelo::Page& openTitled(const QString& title, kelo::UIComponent& body);

    Driver app;

private:
    void push(kelo::UIComponent& page);
};

}  // namespace test
