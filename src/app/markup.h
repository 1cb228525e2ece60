#pragma once

#include <QString>
#include <optional>

#include "app/app_types.h"

// Pieces of text for labels with `isHtmlText`. Both functions escape their text, so a record can never bring
// markup of its own.
namespace yumo::markup {

struct Style {
    std::optional<Color> color;
    /// In screen units.
    std::optional<int> size;
    bool bold = false;
};

QString plain(const Value& text);
QString styled(const Value& text, const Style& style);

inline constexpr const char* lineBreak = "<br>";

}  // namespace yumo::markup
