#pragma once

#include "framework/app_state.h"

namespace kelo {

/// Hands out numbers that are never used twice: 2, 3 and so on.
class UidFactory {
public:
    static UidFactory& globa() { return appState<UidFactory>(); }

    int kuid() { return ++uidcount_; }

private:
    int uidcount_ = 1;
};

}  // namespace kelo
