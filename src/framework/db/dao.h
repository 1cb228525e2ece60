#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "framework/array_list.h"
#include "framework/db/dao_able.h"
#include "framework/db/table_layout.h"
#include "framework/esb/esb.h"
#include "framework/reflect/class_info.h"
#include "framework/types.h"

namespace kelo {

/// The table of one record class: its layout, and the calls of the server's generic table service.
///
/// The first call loads the layout before it goes out. When that load or the call fails, the user is told
/// and the handler never runs. A handler takes a record as a pointer of its class, which is null when there
/// is none; lists own the records in them:
///
///     Config::dao().get(kuid, guard(this, [this](Config* entry) { entry_ = entry; }));
///
/// The layout is in dao.cpp; its loading, the writes and the reads have a source file each.
class Dao : public platform::Object {
public:
    using Completion = std::function<void()>;
    using PropertiesHandler = std::function<void(const Properties&)>;

    /// The generic table service.
    static constexpr const char* classPath = "kelo.framework.db.Dao";

    /// Registers itself for the record class, in place of an earlier one. With `addAndUpdateReturnData`,
    /// inserts and updates take the stored values from the server; without, the client applies the changes.
    explicit Dao(const ClassInfo& daoAbleClass, bool addAndUpdateReturnData = false);

    const ClassInfo& daoAbleClass() const { return daoAbleClass_; }
    const QString& daoAbleClassPath() const { return daoAbleClass_.path(); }
    bool addAndUpdateReturnData() const { return addAndUpdateReturnData_; }

    /// @name Finding a table by the path of its record class
    /// @{
    /// Null until the class has been used.
    static Dao* getDaoByDaoAbleClassPath(const QString& path);
    /// Hands on the table with its layout loaded, or null. It reaches a class that has not been used yet
    /// through the static function "dao" of its name table.
    static void getDaoByDaoAbleClassPath2(const QString& path, const std::function<void(Dao*)>& complete);
    static void loadStorePropertiesByDaoAbleClassPath(const QString& path, const PropertiesHandler& complete);
    static void loadAllPropertiesByDaoAbleClassPath(const QString& path, const PropertiesHandler& complete);
    /// @}

    /// @name Loading. Loads are not shared: each call that finds no layout starts its own.
    /// @{
    /// Loads unless `inited`.
    void loadInfo(const Completion& complete);
    void reLoadInfo(const Completion& complete = {});
    void loadAllProperties(const PropertiesHandler& complete);
    void loadStoreProperties(const PropertiesHandler& complete);
    /// @}

    /// @name The layout, which has no columns until it is loaded
    /// @{
    /// The table's caption, or the class path while it has none.
    QString name() const { return name_.value_or(daoAbleClassPath()); }
    /// Whether a caption has been loaded.
    bool inited() const { return name_ && !name_->isEmpty(); }
    /// The number of stored columns.
    int numProprety() const { return layout_.numOfProprety; }
    /// The slot of a stored column, or -1.
    int getIndex(const QString& name) const { return layout_.propretiesIndex.value(name, -1); }
    PropertyPointer getProperty(const QString& name) const { return layout_.propertyMap.value(name); }
    bool hasProperty(const QString& name) const { return layout_.propertyMap.contains(name); }
    std::optional<Properties> allProperties() const;
    std::optional<Properties> storeProperties() const;
    std::optional<Indexes> indexs() const;
    IndexPointer getIndexInfoByName(const QString& name) const;
    IndexPointer getIndexInfoByChineseName(const QString& chineseName) const;
    IndexPointer getCascadeViewIndex() const;
    /// The column names by caption.
    Record propertyChineseToEnglish() const;
    /// The defaults by column name, but for those that are null, empty, 0 or false.
    Record defaultValue() const;
    /// The columns that a data grid can show.
    ArrayList getDataGridHeadProvider() const;
    /// @}

    /// @name Making records. A row is an array of the stored values, followed by the `kuid`.
    /// @{
    virtual DaoAble* getDaoAble(const Value& row) const;
    virtual DaoAble* getDaoAbleFromMap(const Value& map) const;
    /// With `hasError`, an item that is not a row keeps its place as null.
    ArrayList flashDataToDaoAble(const Value& rows, bool hasError = false) const;
    ArrayList mapDataToDaoAble(const Value& maps) const;
    static ArrayList daoAbleToMapData(const Value& records);
    /// @}

    /// @name Adding and deleting
    /// @{
    /// Answers the new record, or null.
    void add(const Record& map, const Function& resultHander);
    /// Answers the new records; with `hasError`, a map that was refused keeps its place as null.
    void adds(const ArrayList& maps, const Function& resultHander, bool hasError = false);
    void del(int kuid, const Function& resultHander);
    void dels(const ArrayList& kuids, const Function& resultHander);
    /// These two answer whether it worked, and then leave the records with the `kuid` 0.
    void delDaoAble(DaoAble& record, const Function& resultHander);
    void delDaoAbles(const ArrayList& records, const Function& resultHander);
    /// @}

    /// @name Updating. The maps are changed in place: pruned, or extended with what the server returns.
    /// @{
    void update(int kuid, const Record& map, const Function& resultHander);
    /// Each map names its row by the key "kuid".
    void updates(const ArrayList& maps, const Function& resultHander);
    /// Sends what each map changes in the record at its position. Answers null when all went well, else a
    /// Boolean for each record.
    void updateDaoAbles(const ArrayList& records, const ArrayList& maps, const Function& resultHander);
    /// @}

    /// @name Reading records
    /// @{
    void get(int kuid, const Function& resultHander);
    void gets(const std::optional<ArrayList>& kuids, const Function& resultHander, bool removeNull = true);
    void getUnique_Array(const QString& indexName, const Array& values, const Function& resultHander);
    void getUnique_Map(const QString& indexName, const Record& map, const Function& resultHander);
    /// These three hand a null reply on as null.
    void getAll(const Function& resultHander);
    void queryFromIndex(const QString& indexName, const std::optional<ArrayList>& condition,
                        const QString& queryMethod, const Array& args, const Function& resultHander);
    void queryAll(const ArrayList& condition, const QString& queryMethod, const Array& args,
                  const Function& resultHander);
    /// The last three have no effect.
    void fuzzySearch(const QString& text, const Function& resultHander, int timeOut = ESB::kDefaultTimeout,
                     std::optional<bool> compress = {}, const QString& adress = {});
    /// @}

    /// @name Queries whose reply is handed on as it comes
    /// @{
    void queryGroupBy(const QString& indexName, const QString& lastGroupByField, const Record& group,
                      const ArrayList& condition, const QString& queryMethod, const Array& args,
                      const Function& resultHander, bool hasBlankGroup = true);
    void queryAllGroup(const Record& group, const ArrayList& condition, const QString& queryMethod,
                       const Array& args, const Function& resultHander);
    void queryAllGroupBy(const Array& groupby, const Record& group, const ArrayList& condition,
                         const QString& queryMethod, const Array& args, const Function& resultHander,
                         bool hasBlankGroup = true);
    void queryAllGroupBy2(const ArrayList& groupby, const Record& group, const ArrayList& condition,
                          const QString& queryMethod, const Array& args, const Function& resultHander,
                          bool hasBlankGroup = true);
    void getUniqueDataByIndex(const QString& indexName, const Array& values, const Function& resultHander);
    /// @}

    /// Calls a method of the record class itself: of the row `kuid`, or of the class for 0. The last three
    /// have no effect.
    void sendToDaoAble(int kuid, const QString& methodName, const Array& args, const Function& resultHander,
                       int timeOut = ESB::kDefaultTimeout, std::optional<bool> compress = {},
                       const QString& adress = {});

protected:
    /// An empty record of the class.
    DaoAble& createRecord() const;
    /// A record that works on this very row; null for anything but a row.
    DaoAble* adoptRow(const Value& row) const;

private:
    /// Makes of a reply what the caller's handler gets.
    using Reading = std::function<Value(const Value& reply)>;

    /// Null for no record.
    static Value owned(DaoAble* record);

    /// The class path goes before `args`.
    void sendToDao(const QString& methodName, const Array& args, const Function& resultHander,
                   const Reading& read = {});
    void whenLoaded(const Completion& then);
    void loadInfoTable(const Completion& complete);
    void loadFromInfo(const Completion& complete);
    void takeLayout(TableLayout layout, std::optional<QString> name, const Completion& complete);
    void getUnique(const QString& indexName, const Value& key, const Function& resultHander);
    Value insertedRecord(int kuid, const Value& map) const;
    Reading readRecord() const;
    Reading readRecordsOrNull() const;

    const ClassInfo& daoAbleClass_;
    bool addAndUpdateReturnData_;
    std::optional<QString> name_;
    TableLayout layout_;
    bool hasLayout_ = false;
};

}  // namespace kelo
