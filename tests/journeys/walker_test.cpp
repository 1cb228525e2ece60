// A seeded random walk over the signed-in app, while the server now and then misbehaves, holds a reply past
// the time-out, or spoils the automatic login of a fresh start. Nothing may crash, throw, hang or leak; no
// spinner stays longer than a call may take; the window never stays blank; and scrolling still works at the
// end.
//
// The tests take a short walk. For a long one, by steps or by minutes of the walker's own time, with its
// figures on the standard output: WALKER_MINUTES=120 WALKER_SEED=7 app_tests --gtest_filter='Walker.*'
// A long walk also checks that the memory in use stays flat once the first minutes have filled the caches,
// so that it tells of the app's memory and not of the walker's.

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtGlobal>
#include <iostream>
#include <map>
#include <optional>
#include <vector>

#include "framework/component/container.h"
#include "framework/component/image.h"
#include "framework/io/amf3/amf3.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"
#include "main_entry.h"
#include "support/app/journey.h"
#include "support/platform/memory_watch.h"

namespace yumo {
namespace {

using test::Fault;

constexpr int kShortWalk = 2000;
constexpr int kDefaultSeed = 20261229;
/// Frames and taps that pass between two looks at the spinner.
constexpr double kSlackMs = 1000;
constexpr int kRequestsKeptSteps = 5000;
constexpr int kStepsBetweenMemorySamples = 20;
/// How often a long walk tells its figures so far.
constexpr qint64 kReportIntervalMs = 10 * 60'000;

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

struct NamedFault {
    const char* kind;
    Fault fault;
};

NamedFault randomFault(QRandomGenerator& random) {
    switch (random.bounded(11)) {
        case 0: return {"dropped", Fault::dropped()};
        case 1: return {"empty body", Fault::emptyBody()};
        case 2: return {"garbage", Fault::garbage()};
        case 3: return {"status 500", Fault::status(500)};
        case 4: return {"truncated", Fault::truncated()};
        case 5: return {"null data", Fault::data(nullptr)};
        case 6: return {"error reply", Fault::error("维护中")};
        case 7: return {"held", Fault::held()};
        case 8: return {"redirect", Fault::redirect("http://127.0.0.1:1/amf3", 301)};
        case 9: return {"cut short", Fault::cutShort()};
        default: {
            const quint32 seed = random.generate();
            return {"spoiled data", Fault::rewrite([seed](const platform::Value& reply) {
                        QRandomGenerator spoiler(seed);
                        spoil(reply["data"], spoiler);
                    })};
        }
    }
}

/// What a walk has met, for its report.
struct Figures {
    int steps = 0;
    int restarts = 0;
    /// Waits past the time-out while a request was held.
    int timeOuts = 0;
    /// Spinners that outlasted one time-out, and those of them that outlasted one more without faults.
    int longSpinners = 0;
    int stuckOverlays = 0;
    int blankWindows = 0;
    std::map<QString, int> faults;

    void print(qint64 elapsedMs) const {
        std::cout << "walk: " << elapsedMs / 1000 << " s, " << steps << " steps, " << restarts
                  << " restarts, " << timeOuts << " waits past the time-out, " << longSpinners
                  << " spinners past one time-out, " << stuckOverlays << " stuck overlays, " << blankWindows
                  << " blank windows\nfaults:";
        for (const auto& [kind, count] : faults) std::cout << ' ' << kind.toStdString() << '=' << count;
        std::cout << std::endl;
    }
};

class Walker : public test::Journey {
protected:
    Walker() : random_(fromEnvironment("WALKER_SEED", kDefaultSeed)) {}

    /// Takes `steps` steps, or walks for `minutes` when that is above 0.
    void walk(int steps, int minutes = 0) {
        QElapsedTimer watch;
        watch.start();
        const auto goesOn = [&] {
            return minutes > 0 ? watch.elapsed() < qint64{minutes} * 60'000 : figures_.steps < steps;
        };
        qint64 lastReport = 0;
        test::MemoryWatch memory;
        while (goesOn()) {
            if (random_.bounded(8) == 0) misbehave();
            act();
            look();
            // The server keeps every request; a long walk only picks its faults among the recent ones.
            if (++figures_.steps % kRequestsKeptSteps == 0) app.server().forgetRequests();
            if (figures_.steps % kStepsBetweenMemorySamples == 0) memory.sample(watch.elapsed());
            if (watch.elapsed() - lastReport > kReportIntervalMs) {
                lastReport = watch.elapsed();
                figures_.print(lastReport);
                memory.print();
            }
        }
        figures_.print(watch.elapsed());
        memory.print();
        if (memory.hasTrend()) {
            EXPECT_LT(memory.growthPerMinute(), test::MemoryWatch::kLargestGrowthPerMinute)
                << "the memory in use grows as the walk goes on";
        }
    }

    const Figures& figures() const { return figures_; }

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
        if (random_.bounded(4) == 0) return spoilPicture();
        std::vector<test::Request> calls = app.server().calls();
        if (calls.empty()) return;
        const test::Request& call = calls[random_.bounded(static_cast<int>(calls.size()))];
        inject(call.methodName);
    }

    void inject(const QString& route) {
        NamedFault fault = randomFault(random_);
        ++figures_.faults[fault.kind];
        app.server().once(route, std::move(fault.fault));
    }

    /// The next picture or file: cut short, sent elsewhere, or lost.
    void spoilPicture() {
        static const std::vector<NamedFault> kinds{
            {"picture cut short", Fault::cutShort()},
            {"picture truncated", Fault::truncated()},
            {"picture dropped", Fault::dropped()},
            {"picture sent to another port", Fault::redirect("http://127.0.0.1:1/x")},
        };
        const NamedFault& fault = kinds[random_.bounded(static_cast<int>(kinds.size()))];
        ++figures_.faults[fault.kind];
        app.server().once(test::TestServer::kAnyFile, fault.fault);
    }

    /// Starts the app again, on the stored credentials if there are any, with a fault in their login. The
    /// faults that were meant for the app before it go with it: one for a route that is not called again
    /// would wait for good.
    void restart() {
        ++figures_.restarts;
        app.server().clearFaults();
        if (random_.bounded(4) != 0) inject("login");
        // On the walk's first screen: the density of the screen is set at start, and stays through a resize.
        app.start();
        if (random_.bounded(2) == 0) waitPastTheTimeOut();
    }

    void waitPastTheTimeOut() {
        if (app.server().heldCount() > 0) ++figures_.timeOuts;
        app.wait(kelo::AMF3::kTimeoutMs + 1);
    }

    /// Counts a spinner that outlasts the time-out, and a window that shows nothing to tap.
    void look() {
        if (!app.isBusy()) {
            busySince_.reset();
        } else if (!busySince_) {
            busySince_ = app.host().clock().now();
        } else if (app.host().clock().now() - *busySince_ > kelo::AMF3::kTimeoutMs + kSlackMs) {
            // Calls that start one another may keep it up longer; with no fault to come, it must go.
            ++figures_.longSpinners;
            app.server().clearFaults();
            app.wait(kelo::AMF3::kTimeoutMs + 1);
            if (app.isBusy()) {
                ++figures_.stuckOverlays;
                ADD_FAILURE() << "the spinner has stayed since " << *busySince_ << ", with "
                              << app.server().heldCount() << " requests held";
            }
            busySince_.reset();
        }
        if (!app.isBusy() && app.alertText().isEmpty() && isBlank()) {
            ++figures_.blankWindows;
            ADD_FAILURE() << "the window is blank";
            app.screenshot("walker-blank");
            restart();
        }
    }

    bool isBlank() const {
        const auto stack = kelo::Application::current();
        return !stack || !stack->getLastChild() ||
               (app.texts().isEmpty() && app.findAll<kelo::Image>().empty());
    }

    void act() {
        const QSizeF stage = app.stage().size();
        switch (random_.bounded(22)) {
            case 0: app.back(); break;
            case 20:
                if (random_.bounded(3) == 0) restart();
                break;
            case 21: waitPastTheTimeOut(); break;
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
    Figures figures_;
    std::optional<double> busySince_;
};

TEST_F(Walker, NothingBreaksUnderRandomUseAndAMisbehavingServer) {
    startLoggedIn();
    walk(fromEnvironment("WALKER_STEPS", kShortWalk), fromEnvironment("WALKER_MINUTES", 0));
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
