#pragma once

#include "framework/component/ui_component.h"

namespace kelo {

/// The invisible strip by which a window is dragged.
class DragProxy : public UIComponent {
public:
    DragProxy() {
        setBackgroundAlpha(0);
        setMouseDragEnabled(true);
        setAutoDrag(true);
    }
};

}  // namespace kelo
