/*
 * Supplies what records have in common and leaves storage to subclasses. Layout questions and
 * remote calls go to the table that getDao names. An update is first pruned by _beginUpdate, then
 * sent, and the local record changes only once the server has replied. The methods in the last
 * part merely call mustOverride, so a subclass has to replace those that its callers reach.
 */
#include "framework/db/dao_able.h"

#include "framework/db/dao.h"
#include "framework/db/must_override.h"
#include "framework/reflect/describe.h"
#include "framework/tools/object_util.h"

namespace kelo {

const ClassInfo& DaoAble::staticClass() {
    static const ClassInfo info = Describe<DaoAble>("kelo.framework.db.DaoAble");
    return info;
}

bool DaoAble::hasProperty(const QString& field) const {
    return getDao().hasProperty(field);
}

int DaoAble::length() const {
    return getDao().numProprety();
}

Value DaoAble::getProperty(const QString& field) const {
    // The copy lets a caller change nested data without altering the record.
    return ObjectUtil::deepCopy(getPropertyNoCopy(field));
}

Value DaoAble::getProperty2(const QString& field) const {
    const std::optional<Value> exposed = member(field);
    // An exposed member is handed out as its getter gives it; only the fallback is a deep copy.
    return exposed ? *exposed : getProperty(field);
}

Value DaoAble::getValueByExpression(const QString& expression) const {
    return ObjectUtil::deepCopy(_getValueByExpression(expression));
}

std::optional<Value> DaoAble::member(const QString& name) const {
    const ClassInfo::Property* property = classInfo().findProperty(name);
    // No value means that the class exposes no such member, which differs from a member whose
    // value is null.
    return property ? std::optional(property->get(*this)) : std::nullopt;
}

void DaoAble::update(const Record& map, const Function& resultHander) {
    if (!_beginUpdate(map)) {
        // With nothing left to change there is no remote call, and the handler runs before update
        // returns.
        resultHander.call({true});
    } else if (getDao().addAndUpdateReturnData()) {
        executeRemoteMethod("updateReturnData", {map},
                            [self = Ref<DaoAble>(this), resultHander](const Value& row) {
                                // The returned row replaces the local one as a whole. Any other
                                // reply leaves the record as it was and is reported as false.
                                if (row.isArray()) self->setPropreties(row.toArray());
                                resultHander.call({row.isArray()});
                            });
    } else {
        executeRemoteMethod("update", {map}, [self = Ref<DaoAble>(this), map, resultHander](bool worked) {
            // Applied only after the server agreed, so a refused update leaves the record
            // unchanged. The captured Ref keeps the record alive until then.
            if (worked) self->_update(map);
            resultHander.call({worked});
        });
    }
}

void DaoAble::del(const Function& resultHander) {
    getDao().delDaoAble(*this, resultHander);
}

void DaoAble::executeRemoteMethod(const QString& methodName, const Array& args, const Function& resultHander,
                                  int /*timeOut*/, std::optional<bool> /*compress*/,
                                  const QString& /*adress*/) {
    // The kuid is read at the time of the call. When it is 0, the call goes to the class and not
    // to a row.
    getDao().sendToDaoAble(kuid(), methodName, args, resultHander);
}

// Prunes the caller's own map although it is passed as const. If a is 1 and b is 2, the map {kuid:
// 9, a: 1, b: 3} becomes {kuid: 9, b: 3} and the answer is true. A kuid stays in the map but does
// not count as a change.
bool DaoAble::_beginUpdate(const Record& map) const {
    bool changes = false;
    for (const QString& key : map.keys()) {
        if (key == "kuid") continue;
        if (hasProperty(key) && !equals(key, map[key])) {
            changes = true;
        } else {
            map.remove(key);
        }
    }
    return changes;
}

// What a subclass supplies.

Dao& DaoAble::getDao() const {
    mustOverride();
}

int DaoAble::kuid() const {
    mustOverride();
}

Value DaoAble::_getProperty(const QString& /*field*/) const {
    mustOverride();
}

Value DaoAble::getPropertyNoCopy(const QString& /*field*/) const {
    mustOverride();
}

Value DaoAble::_getValueByExpression(const QString& /*expression*/) const {
    mustOverride();
}

Record DaoAble::getData(bool /*hasKuid*/) const {
    mustOverride();
}

// A true answer makes _beginUpdate drop the key, so an override that is too lenient keeps real
// changes from being sent.
bool DaoAble::equals(const QString& /*field*/, const Value& /*value*/) const {
    mustOverride();
}

// When update calls this, the row comes from the server and ends with the kuid, so an override has
// to take over both.
void DaoAble::setPropreties(const Array& /*row*/) {
    mustOverride();
}

void DaoAble::setMapPropreties(const Record& /*map*/) {
    mustOverride();
}

void DaoAble::setProperty(const QString& /*field*/, const Value& /*value*/) {
    mustOverride();
}

void DaoAble::_add(int /*kuid*/, const Record& /*map*/) {
    mustOverride();
}

// When update calls this, the map is already pruned and the server has accepted it.
void DaoAble::_update(const Record& /*map*/) {
    mustOverride();
}

void DaoAble::_del() {
    mustOverride();
}

}  // namespace kelo
