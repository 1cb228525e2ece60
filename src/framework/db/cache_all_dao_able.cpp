/*
 * Stores a record as one array: a value for each stored column, in the slots the table assigns,
 * and the kuid at the end. Access by name asks the table for the slot, and a column without one is
 * kept in a reflected member instead. The layout therefore has to be loaded before a record is
 * filled by name.
 */
#include "framework/db/cache_all_dao_able.h"

#include <QDebug>

#include "framework/db/dao.h"
#include "framework/db/strict_value.h"
#include "framework/tools/object_util.h"

namespace kelo {
namespace {

Properties columnsOf(const DaoAble& record) {
    return record.getDao().allProperties().value_or(Properties());
}

}  // namespace

int CacheAllDaoAble::kuid() const {
    // Taken from the end and not from a slot of the layout, so it stays right when the row is
    // longer or shorter than the current layout.
    return ps_[ps_.size() - 1].toInt();
}

Value CacheAllDaoAble::_getProperty(const QString& field) const {
    const int slot = getDao().getIndex(field);
    // In a row of three columns the size is 4 and slots 0 to 2 hold values. Slot 3 is the kuid and
    // must not pass for a column that the layout gained later.
    return slot < ps_.size() - 1 ? nullIfAbsent(ps_[slot]) : nullptr;
}

Value CacheAllDaoAble::getPropertyNoCopy(const QString& field) const {
    return isStored(field) ? _getProperty(field) : member(field).value_or(nullptr);
}

Record CacheAllDaoAble::getData(bool hasKuid) const {
    Record data;
    for (const PropertyPointer& column : columnsOf(*this)) {
        const QString field = column->name();
        // An exposed member takes precedence over the stored slot, and a column with neither is
        // left out.
        if (const std::optional<Value> exposed = member(field)) {
            data.set(field, *exposed);
        } else if (isStored(field)) {
            data.set(field, getProperty(field));
        }
    }
    if (hasKuid) data.set("kuid", kuid());
    return data;
}

bool CacheAllDaoAble::equals(const QString& field, const Value& value) const {
    // A column that is not stored counts as equal, so _beginUpdate prunes it from an update.
    return !isStored(field) || _getProperty(field).looselyEquals(value);
}

void CacheAllDaoAble::setMapPropreties(const Record& map) {
    // Only a 32-bit integer is accepted as kuid. A record that is already filled keeps the one it
    // has.
    if (ps_.isEmpty()) startRow(isInt32(map["kuid"]) ? map["kuid"] : Value());
    for (const PropertyPointer& column : columnsOf(*this)) {
        if (map.has(column->name())) setColumn(column->name(), map[column->name()]);
    }
}

void CacheAllDaoAble::setProperty(const QString& field, const Value& value) {
    const int slot = getDao().getIndex(field);
    if (slot < 0) return;
    if (ps_.isEmpty()) startRow(Value());
    // A row that is too short grows in front of its `kuid`.
    std::vector<Value>& row = ps_.items();
    while (slot >= ps_.size() - 1) row.insert(row.end() - 1, Value());
    // Writing slot 3 of a row with two columns and a kuid first grows it from 3 to 5 items, which
    // leaves the kuid in slot 4.
    row[slot] = value;
}

void CacheAllDaoAble::_add(int kuid, const Record& map) {
    startRow(kuid);
    for (const auto& [field, value] : map) {
        // Unlike _update, this skips columns that are not stored.
        if (isStored(field)) setProperty(field, getDao().getProperty(field)->getValue(value));
    }
}

void CacheAllDaoAble::_update(const Record& map) {
    for (const auto& [field, value] : map) {
        const PropertyPointer column = getDao().getProperty(field);
        // The deep copy keeps the record from sharing nested data with the caller's map.
        if (column) setColumn(field, column->getValue(ObjectUtil::deepCopy(value)));
    }
}

void CacheAllDaoAble::_del() {
    // Only the kuid is cleared; the column values stay readable.
    if (!ps_.isEmpty()) ps_.items().back() = 0;
}

Value CacheAllDaoAble::copyAsValue() const {
    // The row is copied first because the new record works on the array it is given. The copy
    // carries the same kuid.
    return Value::owning(*Ref<DaoAble>(getDao().getDaoAble(ObjectUtil::deepCopy(ps_))));
}

bool CacheAllDaoAble::isStored(const QString& field) const {
    return getDao().getIndex(field) >= 0;
}

void CacheAllDaoAble::startRow(const Value& kuid) {
    ps_ = Array(std::vector<Value>(length()));
    ps_.append(kuid);
}

void CacheAllDaoAble::setColumn(const QString& field, const Value& value) {
    if (isStored(field)) {
        setProperty(field, value);
    } else {
        setMember(field, value);
    }
}

/// A member that is read-only, or whose setter refuses the value, is left as it was.
void CacheAllDaoAble::setMember(const QString& field, const Value& value) {
    // The underscored member is tried first, so it is the one written when a class exposes both.
    const ClassInfo::Property* property = classInfo().findProperty('_' + field);
    if (!property) property = classInfo().findProperty(field);
    if (!property || !property->set) return;
    try {
        property->set(*this, value);
    } catch (const Error& error) {
        qDebug() << "The member" << field << "refused its value:" << error.message();
    }
}

}  // namespace kelo
