#pragma once

#include <QString>

#include "framework/db/dao_able.h"
#include "framework/tools/copyable.h"

namespace kelo {

/// A record that keeps the values of its stored columns in one array, followed by its `kuid`. A column that
/// is not stored lives in the member "_name" or "name", if the class exposes one.
///
/// A record class derives from this one, has a name table with a static function "dao", and answers `getDao`
/// with `CacheAllDao::of`; `Config` shows how.
class CacheAllDaoAble : public DaoAble, public Copyable {
public:
    int kuid() const override;

    Value _getProperty(const QString& field) const override;
    Value getPropertyNoCopy(const QString& field) const override;
    Record getData(bool hasKuid = false) const override;
    bool equals(const QString& field, const Value& value) const override;

    void setPropreties(const Array& row) override { ps_ = row; }
    void setMapPropreties(const Record& map) override;
    void setProperty(const QString& field, const Value& value) override;

    void _add(int kuid, const Record& map) override;
    void _update(const Record& map) override;
    void _del() override;

    Value copyAsValue() const override;

private:
    bool isStored(const QString& field) const;
    void startRow(const Value& kuid);
    void setColumn(const QString& field, const Value& value);
    void setMember(const QString& field, const Value& value);

    /// Empty until the record is filled. Its length need not fit the layout, which may have been reloaded.
    Array ps_;
};

}  // namespace kelo
