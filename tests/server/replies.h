#pragma once

#include "platform/value/json.h"
#include "server/demo/demo.h"
#include "server/service_test.h"

namespace test {

inline constexpr int kStrangerUserId = standin::demo::otherUserId(0);
inline constexpr int kStrangerBabyId = standin::demo::otherBabyId(0);

/// One key of every record in a list.
inline QStringList pluck(const Value& list, const char* key) {
    QStringList values;
    for (const Value& record : list.items()) values.append(record[key].toString());
    return values;
}

/// Some keys of a record as JSON, for comparing them at one go.
inline QString keysOf(const Value& record, std::initializer_list<const char*> keys) {
    return platform::json::stringify(standin::pick(record, keys));
}

/// A date as the app sends it.
inline QString dateText(const Value& date) {
    return date.toDate().toString("yyyy-MM-dd HH:mm:ss");
}

/// Walks a paged list to its end. `page` is given the last record so far, which is absent at first.
template <class Page>
Array allPages(Page page) {
    constexpr int kRunaway = 1000;
    Array records;
    for (Value next = page(Value()); next.size() > 0 && records.size() < kRunaway;
         next = page(records.items().back())) {
        for (const Value& record : next.items()) records.append(record);
    }
    return records;
}

}  // namespace test
