#pragma once

#include "app/app_types.h"
#include "framework/system/theme.h"

/// The colours that recur across the screens.
namespace yumo::palette {

inline constexpr Color accent = Theme::systemColor;
/// Buttons that lie on the accent colour.
inline constexpr Color darkAccent = 0x0E8FC0;
inline constexpr Color white = 0xFFFFFF;
inline constexpr Color black = 0x000000;

inline constexpr Color bodyText = 0x666666;
/// Dates, counts and remarks.
inline constexpr Color secondaryText = 0x999999;
/// Disabled buttons and grey chips.
inline constexpr Color disabled = 0xCCCCCC;
/// The outline of a card or a bar.
inline constexpr Color outline = 0xE0E0E0;
/// A line between two parts of a card.
inline constexpr Color divider = 0xF5F5F5;
inline constexpr Color girl = 0xFF8FB1;
inline constexpr Color boy = 0x6CC8F5;
/// Where a picture is going to be.
inline constexpr Color emptyFrame = 0xEEEEEE;

}  // namespace yumo::palette
