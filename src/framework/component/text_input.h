#pragma once

#include <optional>

#include "framework/component/text.h"

namespace kelo {

namespace prop {
inline constexpr Key<bool> signStyle{"signStyle"};
}

/// The editable, bordered field of the forms.
class TextInput : public Text {
    KELO_CLASS

public:
    void refresh() override;

    bool editable() const override { return editable_.value_or(true); }
    bool border() const override { return border_.value_or(true); }
    bool selectable() const override { return selectable_.value_or(true); }
    /// A line along the bottom, as for a signature, in place of the border.
    bool signStyle() const { return signStyle_.value_or(false); }
    void setSignStyle(bool on) { signStyle_ = on; }

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    std::optional<bool> signStyle_;
};

}  // namespace kelo
