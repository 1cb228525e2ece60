#pragma once

#include "server/types.h"

// The trace elements of a blood check, and the grading of their values.
namespace standin {

inline constexpr const char* kElementTables = R"(
    -- `readings` is a record of numbers by the elements' English names.
    CREATE TABLE IF NOT EXISTS element_checks (
        id INTEGER PRIMARY KEY, baby_id INTEGER NOT NULL, readings AMF NOT NULL, dateline DATETIME NOT NULL);
)";

/// Every element, with its `elementName`, its `englishName` and its reference ranges in `standard`.
List microelements();

/// A row for every element: its name, its normal range, its value among the readings and that value's grade.
List gradedReadings(const Value& readings);

}  // namespace standin
