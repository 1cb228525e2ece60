#pragma once

#include <QSize>

#include "app/head/head_v_group.h"
#include "support/app/journey.h"

/// What several measures share: a large phone, its feed and the memory that the process holds.
namespace bench {

inline constexpr QSize kScreen{1080, 1920};

/// The demo family's feed on a large phone.
yumo::head::HeadVGroup& openFeed(test::Driver& app);
/// A card for a copy of one of the records shown, under a new id.
void addCopy(yumo::head::HeadVGroup& feed, const kelo::ArrayList& shown, int card, int id);
/// Cards for copies of the records already shown, until the feed holds `count`.
void growTo(test::Driver& app, yumo::head::HeadVGroup& feed, int count);
/// Resident memory, in kibibytes.
double residentMemory();

}  // namespace bench
