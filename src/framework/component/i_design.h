#pragma once

#include "framework/array_list.h"
#include "platform/value/object.h"

namespace kelo {

class UIComponent;

/// A visual designer, as the components that it edits see it. The app has none.
class IDesign : public platform::Object {
public:
    virtual bool editAbled() const = 0;
    virtual bool multselectEnabled() const = 0;
    virtual UIComponent* selectedComponent() const = 0;
    virtual ArrayList selectedComponents() const = 0;
    /// Shows changed properties in the property panel.
    virtual void changePropertyBox(const Record& properties) = 0;
    /// Moves every selected component by the offset {Tx, Ty}.
    virtual void multModeXYChange(const Record& offset) = 0;
    /// The layer on which the edited tree is shown.
    virtual UIComponent& viewContent() const = 0;
    virtual bool isArrowMode() const = 0;
    virtual double maxId() const = 0;
};

}  // namespace kelo
