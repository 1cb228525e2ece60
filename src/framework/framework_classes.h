#pragma once

namespace kelo {

/// Makes the framework's classes known to `Reflect`.
void registerFrameworkClasses();

}  // namespace kelo
