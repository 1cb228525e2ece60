#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::memory {

/// One entry of the timeline, its `data`: the date left of the axis with a dot on it, and right of it the
/// subject, the photos or else the text, and the kind.
class MemoryItem : public UIComponent {
public:
    /// Where the axis runs, from the timeline's left edge.
    static constexpr double kAxisX = 130;

    MemoryItem();

    void refresh() override;
};

/// What the entry is about: the companion or the class, a measurement, an illness.
QString subjectText(const Value& entry);
/// What was done: "发表了一篇日记", "更新了健康数据" and the like.
QString kindText(const Value& entry);

}  // namespace yumo::memory
