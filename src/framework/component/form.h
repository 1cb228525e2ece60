#pragma once

#include "framework/component/v_group.h"

namespace kelo {

/// A column of `FormItem` rows, each stretched to its width. Other children keep their width and are centred.
///
/// To save, call `validate` and then `getValue(record)`, which has one entry for each row's `valueField`.
class Form : public VGroup {
    KELO_CLASS

public:
    Form();

    HAlign horizontalAlign() const override { return horizontalAlign_.value_or(HAlign::Center); }

protected:
    void placeChildren(int first, int last) override;
    void childResized() override;

private:
    /// Answers whether a row has changed its size.
    bool stretchRows(int first, int last);

    bool stretching_ = false;
};

}  // namespace kelo
