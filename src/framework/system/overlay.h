#pragma once

#include "framework/component/ui_component.h"

namespace kelo {

/// A layer of the root above the screen stacks. It starts hidden; while shown, its veil takes every touch,
/// and a modal one the keys as well, which a focused field beneath it gets back once the layer hides.
class Overlay : public UIComponent {
public:
    virtual bool modal() const { return true; }
    /// Lays out after a change of size.
    bool sizeChange(double width, double height) override;
    virtual void layout() {}

protected:
    explicit Overlay(platform::Fill veil);

    /// Has what the layer shows cast a shadow.
    void castShadow();
    /// Runs the action for a tap on the veil, but not for one on what the layer shows.
    void onVeilTap(std::function<void()> action);
};

}  // namespace kelo
