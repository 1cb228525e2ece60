#pragma once

#include <QString>
#include <optional>

#include "framework/array_list.h"
#include "framework/db/cache_all_dao.h"
#include "framework/db/cache_all_dao_able.h"

namespace kelo {

/// A row of the table of tables: the columns and indexes of one record class.
class Info : public CacheAllDaoAble {
    KELO_CLASS

public:
    static CacheAllDao& dao();
    Dao& getDao() const override { return dao(); }

    /// The table's caption.
    std::optional<QString> name() const;
    std::optional<QString> daoAbleClassPath() const;
    /// These two are deep copies of the descriptors.
    std::optional<ArrayList> indexs() const { return copyOfList("indexs"); }
    std::optional<ArrayList> properties() const { return copyOfList("properties"); }
    bool enabled() const;
    bool editable() const;

    void changeToNewConfig(const Function& complete);

    /// Answers the column descriptors of a record class, or null. It needs no layout, which is how this table
    /// gets its own.
    static void loadProperties(const QString& path, const Function& resultHander);

    /// @name For a designer
    /// @{
    /// A new list of the type names.
    static ArrayList propertyTypes() { return Property::typeNames(); }
    /// Has the server generate the classes of the `Info` rows `kuids`.
    static void createCode(const ArrayList& kuids, const QString& baseClassPath, bool serverClasses,
                           bool clientClasses, bool cover, const QString& exportPath, bool usePropertyName,
                           const Function& resultHander);
    static void getAllChildClass(const QString& parentClassPath, const Function& resultHander);
    static void getAllDaoAbleClass(bool hasRealFileType, const Function& complete);
    /// @}

    /// @name List loaders, which a component names as its handler
    /// @{
    static void workflowClassLoadFunction(const Value& component, const Function& complete);
    static void classLoadFunction(const Value& component, const Function& complete);
    static void daoableClassLoadFunction(const Value& component, const Function& complete);
    static void daoableClassLoadFunctionHasRealFileType(const Value& component, const Function& complete);
    /// @}

protected:
    bool loggerEnabled() const;

private:
    std::optional<ArrayList> copyOfList(const QString& column) const;
};

}  // namespace kelo
