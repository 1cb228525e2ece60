#pragma once

#include <functional>

#include "app/app_types.h"

namespace yumo::user {

/// Compares number by number, so that "1.0.10" is newer than "1.0.4".
bool isNewerVersion(const QString& version, const QString& than);

/// Offers the newer Android version that a login's `appVersion` announces. `goOn` runs at once when there is
/// nothing to offer, and otherwise only if the parent declines an update that is not compulsory; `stopped`
/// runs in the other cases, after the parent's choice.
void offerUpdate(const Value& appVersion, const std::function<void()>& goOn,
                 const std::function<void()>& stopped = {});

}  // namespace yumo::user
