#pragma once

#include <QSizeF>
#include <functional>

#include "framework/types.h"

namespace platform {
class Stage;
}

namespace kelo {

class Entry;

/// One run of an app on the current host. Constructing it starts the app on a stage of the given size;
/// destructing it ends the app, statics included, so that another can start in the same process.
class Runtime {
public:
    Runtime(QSizeF stageSize, const std::function<Entry&()>& createEntry);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    platform::Stage& stage() const;

private:
    Ref<platform::Stage> stage_;
};

}  // namespace kelo
