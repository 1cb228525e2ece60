#pragma once

#include "platform/value/value.h"

// What the stand-in shares with the app.
namespace standin {

using platform::Array;
using platform::Error;
using platform::List;
using platform::Record;
using platform::Value;

}  // namespace standin
