#pragma once

namespace yumo {

/// Makes the pages that are opened by class path known to `Reflect`.
void registerAppClasses();

}  // namespace yumo
