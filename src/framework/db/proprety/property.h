#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "framework/array_list.h"
#include "framework/types.h"

namespace kelo {

class Property;

/// Columns are shared: whoever holds one keeps it through a reload of its table.
using PropertyPointer = std::shared_ptr<Property>;
using Properties = std::vector<PropertyPointer>;
using PropertyMap = QHash<QString, PropertyPointer>;

/// One column of a server table. It reads the server's descriptor, which it shares rather than copies; its
/// subclasses, one for each kind of value, convert values to the form that a record stores.
///
/// A key that the descriptor lacks is not the same as one that is null: most flags are true when missing.
class Property {
public:
    explicit Property(Record data) : data_(std::move(data)) {}
    virtual ~Property() = default;

    /// A column of the kind that the descriptor's `type` names. Throws for an unknown type.
    static PropertyPointer createProperty(int storeIndex, int allIndex, const Record& descriptor);
    /// The columns of a list of descriptors, numbered in order; none for null.
    static Properties getProperties(const Value& descriptors);
    /// Deep copies of the descriptors.
    static ArrayList copyData(const Properties& properties);
    /// The types that `createProperty` knows, in the order offered to a designer.
    static ArrayList typeNames();

    const Record& data() const { return data_; }
    /// A deep copy of the descriptor.
    Record getData() const;
    /// The position among the stored columns; it means nothing for a column that is not stored.
    int storeIndex() const { return storeIndex_; }
    int allIndex() const { return allIndex_; }

    /// @name The value
    /// @{
    QString type() const { return data_["type"].toString(); }
    QString name() const { return data_["name"].toString(); }
    QString chineseName() const { return data_["chineseName"].toString(); }
    std::optional<QString> explain() const;
    bool store() const;
    /// A deep copy.
    Value defaultValue() const;
    /// Those of a date column are epoch milliseconds.
    double minimum() const;
    double maximum() const;
    /// The name of a validation pattern.
    std::optional<QString> reg() const;
    bool required() const;
    /// @}

    /// @name In queries, forms and grids
    /// @{
    QString queryMode() const;
    bool quickQuery() const;
    bool editable() const;
    bool canAdd() const;
    bool visible() const;
    bool formVisible() const;
    Value columnWidth() const { return data_["columnWidth"]; }
    Value columnMinWidth() const;
    /// Null when not set, as which 0 counts too.
    Value decimalDigits() const;
    /// @}

    /// @name Renderers: records of `classPath` and `args`, or null for one without a `classPath`. The
    /// underscored ones are the descriptor's own, the others deep copies.
    /// @{
    Value itemRenderer() const;
    Value headRenderer() const;
    Value formItemRenderer() const;
    Value _itemRenderer() const;
    Value _headRenderer() const;
    Value _formItemRenderer() const;
    /// @}

    /// The column as a data grid describes it.
    virtual Record toDataGridHeadProvider() const;
    /// Whether a grid can show the values without a renderer.
    virtual bool isSimpleType() const { return false; }
    /// What a record stores for `value`. Every kind supplies it.
    virtual Value getValue(const Value& value) const;

    /// @name Marks for a designer or a grid; the model does not read them.
    /// @{
    bool selected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    bool dataGridSelected() const { return dataGridSelected_; }
    void setDataGridSelected(bool selected) { dataGridSelected_ = selected; }
    /// @}

protected:
    /// The value if it is of that kind, else the default if that is, else null.
    Value valueOrDefault(const Value& value, Value::Kind kind) const;

private:
    Record data_;
    int storeIndex_ = -1;
    int allIndex_ = -1;
    bool selected_ = false;
    bool dataGridSelected_ = false;
};

}  // namespace kelo
