#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace yumo::course::detail {

/// The facts of a class: its title, then teacher, time, place and training mode, each under its caption.
/// It takes the height of its lines.
class Detail : public VGroup {
    KELO_CLASS

public:
    Detail();

    void refresh() override;

    /// The training modes in a row, the class's own in brackets and the accent colour; markup.
    static QString trainModes(const Value& trainId);
};

}  // namespace yumo::course::detail
