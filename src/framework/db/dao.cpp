/*
 * Registers tables by the path of their record class, answers questions about the loaded layout,
 * converts between rows, maps and records, and sends calls to the server. Both send methods wait
 * for the layout through whenLoaded. One addresses the generic table service and names the table
 * in its first argument; the other addresses the record class itself. New records travel as plain
 * pointers until owned wraps them for a list.
 */
#include "framework/db/dao.h"

#include <algorithm>

#include "framework/app_state.h"
#include "framework/db/must_override.h"

namespace kelo {
namespace {

struct Registry {
    QHash<QString, Ref<Dao>> daos;
};

template <class Predicate>
IndexPointer firstIndex(const Indexes& indexes, Predicate fits) {
    // The first match in layout order wins, and no match gives null.
    const auto found = std::ranges::find_if(indexes, [&](const IndexPointer& index) { return fits(*index); });
    return found == indexes.end() ? nullptr : *found;
}

bool fitsDataGrid(const Property& column) {
    // A column of a type that is not simple qualifies only if it brings a renderer for the form or
    // the grid.
    return column.isSimpleType() || !column._formItemRenderer().isNull() || !column._itemRenderer().isNull();
}

}  // namespace

Dao::Dao(const ClassInfo& daoAbleClass, bool addAndUpdateReturnData)
    : daoAbleClass_(daoAbleClass), addAndUpdateReturnData_(addAndUpdateReturnData) {
    // Inserting under a known path replaces the earlier table. The registry holds a Ref, so a
    // table stays alive while it is registered.
    appState<Registry>().daos.insert(daoAbleClassPath(), this);
}

Dao* Dao::getDaoByDaoAbleClassPath(const QString& path) {
    // An unknown path yields an empty Ref and so null, without adding an entry.
    return appState<Registry>().daos.value(path).get();
}

std::optional<Properties> Dao::allProperties() const {
    // No value means that the layout has not been loaded, whereas an empty list means a loaded
    // table without columns.
    return hasLayout_ ? std::optional(layout_.allProperties) : std::nullopt;
}

std::optional<Properties> Dao::storeProperties() const {
    return hasLayout_ ? std::optional(layout_.storeProperties) : std::nullopt;
}

std::optional<Indexes> Dao::indexs() const {
    return hasLayout_ ? std::optional(layout_.indexs) : std::nullopt;
}

IndexPointer Dao::getIndexInfoByName(const QString& name) const {
    return firstIndex(layout_.indexs, [&](const IndexInfo& index) { return index.name() == name; });
}

IndexPointer Dao::getIndexInfoByChineseName(const QString& chineseName) const {
    return firstIndex(layout_.indexs,
                      [&](const IndexInfo& index) { return index.chineseName() == chineseName; });
}

IndexPointer Dao::getCascadeViewIndex() const {
    return firstIndex(layout_.indexs, [](const IndexInfo& index) { return index.cascadeView(); });
}

Record Dao::propertyChineseToEnglish() const {
    Record names;
    for (const PropertyPointer& column : layout_.allProperties)
        names.set(column->chineseName(), column->name());
    return names;
}

Record Dao::defaultValue() const {
    Record defaults;
    for (const PropertyPointer& column : layout_.allProperties) {
        const Value value = column->defaultValue();
        // The loose comparison with the empty string also drops 0 and false, so a missing key does
        // not prove that the column has no default.
        if (!value.isNull() && !value.looselyEquals("")) defaults.set(column->name(), value);
    }
    return defaults;
}

ArrayList Dao::getDataGridHeadProvider() const {
    ArrayList heads;
    for (const PropertyPointer& column : layout_.allProperties) {
        if (fitsDataGrid(*column)) heads.addItem(column->toDataGridHeadProvider());
    }
    return heads;
}

DaoAble* Dao::getDaoAble(const Value& /*row*/) const {
    mustOverride();
}

DaoAble* Dao::getDaoAbleFromMap(const Value& /*map*/) const {
    mustOverride();
}

ArrayList Dao::flashDataToDaoAble(const Value& rows, bool hasError) const {
    ArrayList records;
    for (const Value& row : rows.items()) {
        if (row.isArray()) {
            records.addItem(owned(getDaoAble(row)));
        } else if (hasError) {
            // The null keeps positions aligned with the request: a row, a null and a row give
            // three items with hasError and two without.
            records.addItem(nullptr);
        }
    }
    return records;
}

ArrayList Dao::mapDataToDaoAble(const Value& maps) const {
    ArrayList records;
    for (const Value& map : maps.items()) {
        // Null maps are skipped, so the result can be shorter than the input and its positions may
        // shift.
        if (!map.isNull()) records.addItem(owned(getDaoAbleFromMap(map)));
    }
    return records;
}

ArrayList Dao::daoAbleToMapData(const Value& records) {
    ArrayList maps;
    for (const Value& item : records.items()) {
        // Items that are not records are left out without notice.
        if (const auto* record = item.as<DaoAble>()) maps.addItem(record->getData());
    }
    return maps;
}

DaoAble& Dao::createRecord() const {
    return *Ref<DaoAble>(dynamic_cast<DaoAble*>(daoAbleClass_.create()));
}

DaoAble* Dao::adoptRow(const Value& row) const {
    // A reply that is not an array means that there is no record, which callers receive as null.
    if (!row.isArray()) return nullptr;
    DaoAble& record = createRecord();
    record.setPropreties(row.toArray());
    return &record;
}

Value Dao::owned(DaoAble* record) {
    // Null has to be tested before the pointer is dereferenced, as getDaoAble answers null for a
    // missing row.
    return record ? Value::owning(*record) : nullptr;
}

void Dao::sendToDao(const QString& methodName, const Array& args, const Function& resultHander,
                    const Reading& read) {
    // The service learns from the first item which table is meant: the arguments [7] go out as
    // [class path, 7].
    const Array arguments{daoAbleClassPath()};
    for (const Value& argument : args) arguments.append(argument);
    // The table is held for `read`, as another one may take its place before the reply comes.
    const auto onReply = [self = Ref<Dao>(this), resultHander, read](const Value& reply) {
        // Without a read function the reply is handed on as it came.
        resultHander.call({read ? read(reply) : reply});
    };
    // The captures are by value because the call may go out after this method has returned, once
    // the layout has arrived.
    whenLoaded([methodName, arguments, onReply] { ESB::send(0, classPath, methodName, arguments, onReply); });
}

void Dao::sendToDaoAble(int kuid, const QString& methodName, const Array& args, const Function& resultHander,
                        int /*timeOut*/, std::optional<bool> /*compress*/, const QString& /*adress*/) {
    const auto onReply = [resultHander](const Value& reply) { resultHander.call({reply}); };
    // Here the class path is the address of the call, so it is not put in front of the arguments.
    // It is captured as a copy, which spares the closure a pointer to this table.
    whenLoaded([kuid, path = daoAbleClassPath(), methodName, args, onReply] {
        ESB::send(kuid, path, methodName, args, onReply);
    });
}

}  // namespace kelo
