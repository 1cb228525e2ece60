#pragma once

#include "framework/component/text.h"

namespace kelo {

/// The plain text label: a `Text` without a background, which takes touches only on its field.
class Label : public Text {
    KELO_CLASS

public:
    bool background() const override { return background_.value_or(false); }
};

}  // namespace kelo
