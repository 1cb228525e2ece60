#include <QDebug>

#include "framework/db/dao.h"
#include "framework/db/info.h"
#include "framework/reflect/reflect.h"
#include "framework/system/alert.h"

namespace kelo {
namespace {

constexpr const char* kInfoTableName = "数据库信息";

void reportUnknownClass(const QString& classPath) {
    Alert::show("该类不存在或未启用：" + classPath);
}

/// Every column that the `Info` table lists for itself counts as stored.
TableLayout infoTableLayout(const Value& descriptors) {
    TableLayout layout;
    for (const PropertyPointer& column : Property::getProperties(descriptors)) layout.addColumn(column, true);
    return layout;
}

TableLayout layoutOf(const Info& info) {
    TableLayout layout;
    for (const PropertyPointer& column : Property::getProperties(info.properties().value_or(ArrayList()))) {
        layout.addColumn(column, column->store());
    }
    const ArrayList indexes = info.indexs().value_or(ArrayList());
    for (const Value& descriptor : indexes) {
        layout.indexs.push_back(std::make_shared<IndexInfo>(descriptor.toRecord(), layout.propertyMap));
    }
    return layout;
}

/// A column of a type that the client does not know fails the load, which then does not complete.
std::optional<TableLayout> built(const std::function<TableLayout()>& build) {
    try {
        return build();
    } catch (const Error& error) {
        qDebug() << "The table layout is not loaded:" << error.message();
        return std::nullopt;
    }
}

Dao* findOrCreateDao(const QString& path) {
    if (Dao* dao = Dao::getDaoByDaoAbleClassPath(path)) return dao;
    if (const ClassInfo* type = Reflect::getClassByClassPath(path))
        type->staticMember("dao").toFunction().call();
    return Dao::getDaoByDaoAbleClassPath(path);
}

}  // namespace

void Dao::getDaoByDaoAbleClassPath2(const QString& path, const std::function<void(Dao*)>& complete) {
    const Ref<Dao> dao = findOrCreateDao(path);
    if (!dao) return complete(nullptr);
    dao->loadInfo([dao, complete] { complete(dao.get()); });
}

void Dao::loadStorePropertiesByDaoAbleClassPath(const QString& path, const PropertiesHandler& complete) {
    getDaoByDaoAbleClassPath2(
        path, [complete](Dao* dao) { dao ? dao->loadStoreProperties(complete) : complete({}); });
}

void Dao::loadAllPropertiesByDaoAbleClassPath(const QString& path, const PropertiesHandler& complete) {
    getDaoByDaoAbleClassPath2(
        path, [complete](Dao* dao) { dao ? dao->loadAllProperties(complete) : complete({}); });
}

void Dao::loadInfo(const Completion& complete) {
    if (!inited()) {
        reLoadInfo(complete);
    } else if (complete) {
        complete();
    }
}

void Dao::reLoadInfo(const Completion& complete) {
    if (daoAbleClassPath() == Info::staticClass().path()) {
        loadInfoTable(complete);
    } else {
        loadFromInfo(complete);
    }
}

void Dao::loadAllProperties(const PropertiesHandler& complete) {
    whenLoaded([this, complete] { complete(layout_.allProperties); });
}

void Dao::loadStoreProperties(const PropertiesHandler& complete) {
    whenLoaded([this, complete] { complete(layout_.storeProperties); });
}

// Unlike `loadInfo`, this is content with a table that has no caption.
void Dao::whenLoaded(const Completion& then) {
    if (hasLayout_) {
        then();
    } else {
        loadInfo(then);
    }
}

// A missing column list leaves the table unloaded, so that the next call asks again. Taken as a table without
// columns, it would give every record of every table empty values, and writes nothing to send, until a
// restart.
void Dao::loadInfoTable(const Completion& complete) {
    Info::loadProperties(daoAbleClassPath(), [self = Ref<Dao>(this), complete](const Value& descriptors) {
        if (descriptors.isNull()) return reportUnknownClass(self->daoAbleClassPath());
        if (const std::optional<TableLayout> layout = built([&] { return infoTableLayout(descriptors); }))
            self->takeLayout(*layout, kInfoTableName, complete);
    });
}

void Dao::loadFromInfo(const Completion& complete) {
    const auto onInfo = [self = Ref<Dao>(this), complete](Info* info) {
        if (!info) return reportUnknownClass(self->daoAbleClassPath());
        if (const std::optional<TableLayout> layout = built([&] { return layoutOf(*info); }))
            self->takeLayout(*layout, info->name(), complete);
    };
    Info::dao().getUnique_Array("daoAbleClassPath", {daoAbleClassPath()}, onInfo);
}

void Dao::takeLayout(TableLayout layout, std::optional<QString> name, const Completion& complete) {
    layout_ = std::move(layout);
    name_ = std::move(name);
    hasLayout_ = true;
    if (complete) complete();
}

}  // namespace kelo
