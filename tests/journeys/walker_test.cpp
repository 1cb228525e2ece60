// A seeded random walk over the signed-in app, while the server now and then misbehaves. Nothing may crash,
// throw, hang or leak; no spinner stays once all calls have ended; and scrolling still works at the end.
//
// The tests take a short walk. For a long one: WALKER_STEPS=200000 WALKER_SEED=7 app_tests
// --gtest_filter='Walker.*'

#include <QRandomGenerator>
#include <QtGlobal>

#include "framework/component/container.h"
#include "framework/system/alert.h"
#include "main_entry.h"
#include "support/app/journey.h"

namespace yumo {
namespace {

using test::Fault;

constexpr int kShortWalk = 2000;
constexpr int kDefaultSeed = 20261229;

const QList<QSize> kScreens{{720, 1280}, {1080, 1920}, {640, 1136}};
const QStringList kTypings{"宝宝",         "13800138000", "abc",  "  ",
                           "<b>&amp;</b>", "😀👶",          "12.5", QString(300, QChar(u'长'))};

int fromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// A text, number, Boolean or collection where the server sent another kind.
platform::Value otherKind(const platform::Value& value, quint32 draw) {
    switch (draw % 5) {
        case 0: return nullptr;
        case 1: return value.isNumber() ? platform::Value("x") : platform::Value(-1);
        case 2: return platform::Value(platform::Record{});
        case 3: return platform::Value(platform::Array{});
        default: return true;
    }
}

/// Takes keys out of the records of a reply and swaps the kinds of others, the same way for the same seed.
void spoil(const platform::Value& value, QRandomGenerator& random, int depth = 0) {
    if (depth > 6) return;
    if (value.isRecord()) {
        const platform::Record record = value.toRecord();
        for (const QString& key : record.keys()) {
            const quint32 draw = random.generate();
            if (draw % 7 == 0) {
                record.remove(key);
            } else if (draw % 7 == 1) {
                record.set(key, otherKind(record[key], draw / 7));
            } else {
                spoil(record[key], random, depth + 1);
            }
        }
    } else {
        for (const platform::Value& item : value.items()) spoil(item, random, depth + 1);
    }
}

Fault randomFault(QRandomGenerator& random) {
    switch (random.bounded(10)) {
        case 0: return Fault::dropped();
        case 1: return Fault::emptyBody();
        case 2: return Fault::garbage();
        case 3: return Fault::status(500);
        case 4: return Fault::truncated();
        case 5: return Fault::data(nullptr);
        case 6: return Fault::error("维护中");
        case 7: return Fault::held();
        default: {
            const quint32 seed = random.generate();
            return Fault::rewrite([seed](const platform::Value& reply) {
                QRandomGenerator spoiler(seed);
                spoil(reply["data"], spoiler);
            });
        }
    }
}

class Walker : public test::Journey {
protected:
    Walker() : random_(fromEnvironment("WALKER_SEED", kDefaultSeed)) {}

    void walk(int steps) {
        for (int step = 0; step < steps; ++step) {
            if (random_.bounded(8) == 0) misbehave();
            act();
        }
    }

    /// Lets every held request go, brings the screen to rest and closes what is left open.
    void calmDown() {
        app.server().clearFaults();
        app.server().release();
        app.settle();
        for (int tries = 0; tries < 20 && !app.alertText().isEmpty(); ++tries) {
            // The message comes first, then the buttons.
            app.tap(app.textsIn(kelo::Alert::global()).last());
        }
    }

    /// Whether the topmost list that can scroll moves under a drag.
    bool scrollingWorks() {
        for (kelo::Container* list : app.findAll<kelo::Container>()) {
            if (!list->verticalScrollEnabled() || list->verticalMaxScrollPosition() <= 0) continue;
            const QRectF area(list->localToGlobal({0, 0}), QSizeF(list->width(), list->height()));
            if (!QRectF(QPointF(0, 0), app.stage().size()).contains(area.center())) continue;
            const double before = list->verticalScrollPosition();
            app.drag(area.center(), {0, before > 0 ? area.height() / 4 : -area.height() / 4});
            return list->verticalScrollPosition() != before;
        }
        return false;
    }

private:
    void misbehave() {
        std::vector<test::Request> calls = app.server().calls();
        if (calls.empty()) return;
        const test::Request& call = calls[random_.bounded(static_cast<int>(calls.size()))];
        app.server().once(call.methodName, randomFault(random_));
    }

    void act() {
        const QSizeF stage = app.stage().size();
        switch (random_.bounded(20)) {
            case 0: app.back(); break;
            case 1: app.resize(kScreens[random_.bounded(static_cast<int>(kScreens.size()))]); break;
            case 2: app.wait(random_.bounded(6000)); break;
            case 3:
                app.server().release();
                app.settle();
                break;
            case 4:
            case 5: {
                const QPointF from(random_.bounded(stage.width()), random_.bounded(stage.height()));
                const QPointF by(random_.bounded(stage.width()) - stage.width() / 2,
                                 random_.bounded(stage.height()) - stage.height() / 2);
                app.drag(from, by, random_.bounded(2) == 0);
                break;
            }
            case 6:
                if (app.stage().focus())
                    app.type(kTypings[random_.bounded(static_cast<int>(kTypings.size()))]);
                break;
            case 7: app.tapAt({random_.bounded(stage.width()), random_.bounded(stage.height())}); break;
            case 8:
                if (app.shows("登陆") && !app.isBusy() && app.alertText().isEmpty()) logIn();
                break;
            default: tapSomething(stage); break;
        }
    }

    /// Taps the middle of a shown component, which is most often a button or a card.
    void tapSomething(QSizeF stage) {
        const std::vector<kelo::UIComponent*> shown = app.findAll<kelo::UIComponent>();
        if (shown.empty()) return;
        const kelo::UIComponent& target = *shown[random_.bounded(static_cast<int>(shown.size()))];
        const QPointF middle = target.localToGlobal({target.width() / 2, target.height() / 2});
        if (QRectF(QPointF(0, 0), stage).contains(middle)) app.tapAt(middle);
    }

    QRandomGenerator random_;
};

TEST_F(Walker, NothingBreaksUnderRandomUseAndAMisbehavingServer) {
    startLoggedIn();
    walk(fromEnvironment("WALKER_STEPS", kShortWalk));
    calmDown();
    EXPECT_FALSE(app.isBusy()) << "a spinner outlasts every call";

    // A fresh session, since garbled replies may have left the old one on a baby that does not exist. What
    // outlives a logout, such as the scroll lock, must still let a list of the main screen scroll.
    app.resize({720, 1280});
    Main::exit();
    app.settle();
    logIn();
    app.tap("动态");
    app.pullDown();
    EXPECT_TRUE(scrollingWorks()) << "no list scrolls any more";
}

}  // namespace
}  // namespace yumo
