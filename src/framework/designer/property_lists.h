#pragma once

#include "framework/array_list.h"

namespace kelo {

class UIComponent;

/// What a designer reads of each class of component: its property rows, and whether its stored description
/// holds its children. One table holds both for every class that differs from its base.
class PropertyLists {
public:
    /// The rows of the component's class, or of its nearest base in the table.
    static ArrayList of(const UIComponent& component);
    static bool storesChildren(const UIComponent& component);

    /// A press operation for a browse field: asks the program's file chooser, when it has one, for a path
    /// with one of the extensions, and puts that path into the field.
    static Function browseFor(const ArrayList& extensions);
};

}  // namespace kelo
