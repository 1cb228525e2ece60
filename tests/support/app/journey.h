#pragma once

#include <gtest/gtest.h>

#include "support/framework/driver.h"

namespace test {

/// The app's entry object, set up to reach the test server: what `Driver` is made with.
kelo::Entry& createApp(TestServer& server);
/// Fills in the login screen on display and taps its button.
void logIn(Driver& app, const QString& phone = demo::phone, const QString& password = demo::password);
/// On the first step of a task record: has the photo library deliver a green picture, and picks it.
void addPhotoFromLibrary(Driver& app);
/// On the second step of a task record: picks the first choice of each of the four traits.
void chooseTraits(Driver& app);
/// Takes a picture of the screen under `name`, and expects no text on it of a missing value: "null", "NaN"
/// or "undefined".
void expectShownValues(Driver& app, const QString& name);
/// Expects the letters of each caption to begin at the same small margin of its row, however long it is.
void expectCaptionsAtMargin(Driver& app, const QStringList& captions);

/// The whole app on a new phone, with the demo world on the server. Nothing runs until the test starts it.
/// It is Wednesday, 11 March 2026, 10:20; docs/demo-data.md tells what the demo family finds.
class Journey : public testing::Test {
protected:
    Journey();

    /// Starts the app and logs in as the demo family, which leads to the home tab.
    void startLoggedIn(QSize size = {720, 1280});
    /// Fills in the login screen and taps its button.
    void logIn(const QString& phone = demo::phone, const QString& password = demo::password);
    /// From a signed-in app, through the settings of the user centre.
    void logOut();
    /// Pushes a page that the test has made onto the stack on screen.
    template <class T>
    T& open(T& page) {
        push(page);
        return page;
    }

    Driver app;

private:
    void push(kelo::UIComponent& page);
};

}  // namespace test
