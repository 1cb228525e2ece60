#pragma once

#include <QString>

#include "framework/db/proprety/property.h"
#include "framework/types.h"

namespace kelo {

/// One index of a server table.
class IndexInfo {
public:
    IndexInfo(const Record& descriptor, const PropertyMap& columns);

    const QString& chineseName() const { return chineseName_; }
    const QString& name() const { return name_; }
    bool unique() const { return unique_; }
    bool search() const { return search_; }
    bool cascadeView() const { return cascadeView_; }

    /// In index order, with a null entry for a name that is no column of the table.
    const Properties& properties() const { return properties_; }
    int propertyNum() const { return static_cast<int>(properties_.size()); }
    bool hasProperty(const QString& name) const;

private:
    QString chineseName_;
    QString name_;
    bool unique_;
    bool search_;
    bool cascadeView_;
    Properties properties_;
};

}  // namespace kelo
