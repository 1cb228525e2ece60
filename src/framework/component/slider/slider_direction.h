#pragma once

#include <QPointF>
#include <span>

#include "platform/value/convert.h"

namespace kelo {

/// A vertical slider is a horizontal one with x and y exchanged: its minimum is at the top.
enum class SliderDirection { Horizontal, Vertical };

inline std::span<const platform::EnumName<SliderDirection>> enumNames(SliderDirection) {
    static constexpr platform::EnumName<SliderDirection> kNames[] = {
        {SliderDirection::Vertical, "vertical"}, {SliderDirection::Horizontal, "horizontal"}};
    return kNames;
}

/// Turns (along the track, across it) into (x, y), and back.
inline QPointF oriented(SliderDirection direction, QPointF point) {
    return direction == SliderDirection::Horizontal ? point : point.transposed();
}

}  // namespace kelo
