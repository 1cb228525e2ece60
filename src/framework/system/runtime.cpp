/*
 * Runs the start and each teardown step of the app's objects inside a platform turn. The
 * constructor puts the entry on the stage before starting it; the destructor ends the system
 * first, then the pending work, and the statics and the stage last.
 */
#include "framework/system/runtime.h"

#include "framework/app_state.h"
#include "framework/framework_classes.h"
#include "framework/system/entry.h"
#include "framework/system/kelo_system.h"
#include "platform/device/host.h"
#include "platform/device/tasks.h"
#include "platform/display/stage.h"
#include "platform/net/http_client.h"

namespace kelo {

Runtime::Runtime(QSizeF stageSize, const std::function<Entry&()>& createEntry)
    : stage_(create<platform::Stage>(stageSize)) {
    platform::keepMemoryLean();
    registerFrameworkClasses();
    platform::runTurn([&] {
        Entry& entry = createEntry();
        stage_->addChild(entry);
        entry.start();
    });
}

Runtime::~Runtime() {
    platform::runTurn([] {
        // The system may not exist, for example when the entry never made one.
        if (KeloSystem::exists()) KeloSystem::current().destory();
    });
    // Pending requests and tasks are cancelled before the state that their callbacks might use is
    // reset.
    platform::Host::current().http().cancelAll();
    platform::Host::current().tasks().cancelAll();
    // What the statics hold may need the stage to the last, and its teardown may touch the statics again.
    platform::runTurn(resetAppState);
    platform::runTurn([this] { stage_ = nullptr; });
    platform::runTurn(resetAppState);
}

platform::Stage& Runtime::stage() const {
    return *stage_;
}

}  // namespace kelo
