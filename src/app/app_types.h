#pragma once

#include "framework/array_list.h"
#include "framework/types.h"

/// The screens and services, which use the framework's names unqualified.
namespace yumo {

using namespace kelo;

}  // namespace yumo
