#pragma once

#include "app/app_types.h"

// What the screens say about an event record.
namespace yumo::event {

/// The labels of the join button. Only the first lets it open the sign-up page.
namespace joinLabel {
inline constexpr const char* open = "我要参加";
inline constexpr const char* joined = "我已参加";
inline constexpr const char* ended = "活动结束";
}  // namespace joinLabel

/// Writes the record's `buttonLab`, as whoever opens an event's details must first do.
void updateButtonLab(const Value& event);

QString joinCountText(const Value& event);
QString suitableAgeText(const Value& event);

}  // namespace yumo::event
