/*
 * Makes records of a table, either by adopting a row array or by filling an empty record from a
 * map.
 */
#include "framework/db/cache_all_dao.h"

namespace kelo {

DaoAble* CacheAllDao::getDaoAble(const Value& row) const {
    return adoptRow(row);
}

DaoAble* CacheAllDao::getDaoAbleFromMap(const Value& map) const {
    if (map.isNull()) return nullptr;
    DaoAble& record = createRecord();
    record.setMapPropreties(map.toRecord());
    return &record;
}

}  // namespace kelo
