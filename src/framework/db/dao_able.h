#pragma once

#include <QString>
#include <optional>

#include "framework/component/property_source.h"
#include "framework/esb/esb.h"
#include "framework/reflect/class_info.h"
#include "framework/types.h"

namespace kelo {

class Dao;

/// One row of a server table. Keep it with a `Ref` or `Value::owning`; a form can be filled from such a
/// value.
///
/// The members that a record class exposes by name are the properties of its name table. Every operation that
/// depends on how the values are kept throws here, and is supplied by `CacheAllDaoAble`.
class DaoAble : public platform::Object, public Reflected, public PropertySource {
    KELO_CLASS

public:
    virtual Dao& getDao() const;
    /// The server's id of the row; 0 once it is deleted.
    virtual int kuid() const;
    /// Whether the table has such a column, stored or not.
    virtual bool hasProperty(const QString& field) const;
    /// The number of stored columns.
    virtual int length() const;

    /// @name Reading. What is not there reads as null.
    /// @{
    /// The value of a stored column.
    virtual Value _getProperty(const QString& field) const;
    /// The value of a stored column, else the member of that name.
    virtual Value getPropertyNoCopy(const QString& field) const;
    /// A deep copy of `getPropertyNoCopy`.
    Value getProperty(const QString& field) const override;
    /// The member of that name, else `getProperty`.
    virtual Value getProperty2(const QString& field) const;
    /// For a record class that has expressions of its own.
    virtual Value _getValueByExpression(const QString& expression) const;
    virtual Value getValueByExpression(const QString& expression) const;
    /// The values by column name.
    virtual Record getData(bool hasKuid = false) const;
    /// Loosely, so 1 equals "1". A column that is not stored equals anything.
    virtual bool equals(const QString& field, const Value& value) const;
    /// @}

    /// @name Filling, without conversion and without the server
    /// @{
    /// Works on this very array from now on: the stored values in order, then the `kuid`.
    virtual void setPropreties(const Array& row);
    /// Only a record that has no values yet takes the map's "kuid".
    virtual void setMapPropreties(const Record& map);
    /// Does nothing unless the field is a stored column.
    virtual void setProperty(const QString& field, const Value& value);
    /// @}

    /// @name On the server
    /// @{
    /// Prunes the map to what it changes, sends that, and answers whether it worked.
    virtual void update(const Record& map, const Function& resultHander);
    virtual void del(const Function& resultHander);
    /// The last three have no effect.
    virtual void executeRemoteMethod(const QString& methodName, const Array& args,
                                     const Function& resultHander, int timeOut = ESB::kDefaultTimeout,
                                     std::optional<bool> compress = {}, const QString& adress = {});
    /// @}

    /// @name For the record's `Dao`, around a call
    /// @{
    /// Removes from the map what changes nothing, "kuid" aside, and answers whether a change is left.
    virtual bool _beginUpdate(const Record& map) const;
    /// These two convert each value by its column's kind.
    virtual void _add(int kuid, const Record& map);
    virtual void _update(const Record& map);
    virtual void _del();
    /// @}

    /// @name The state of the row in a data grid; the model does not read it.
    /// @{
    bool dataGridSelected() const { return dataGridSelected_; }
    void setDataGridSelected(bool selected) { dataGridSelected_ = selected; }
    int dataGridGroupLevel() const { return dataGridGroupLevel_; }
    void setDataGridGroupLevel(int level) { dataGridGroupLevel_ = level; }
    const Value& dataGridGroupValue() const { return dataGridGroupValue_; }
    void setDataGridGroupValue(const Value& value) { dataGridGroupValue_ = value; }
    /// @}

protected:
    /// The member of that name, if the class exposes one.
    std::optional<Value> member(const QString& name) const;

private:
    bool dataGridSelected_ = false;
    int dataGridGroupLevel_ = -1;
    Value dataGridGroupValue_ = nullptr;
};

}  // namespace kelo
