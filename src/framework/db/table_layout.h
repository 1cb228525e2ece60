#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "framework/db/index_info.h"
#include "framework/db/proprety/property.h"

namespace kelo {

using IndexPointer = std::shared_ptr<const IndexInfo>;
using Indexes = std::vector<IndexPointer>;

/// The columns and indexes of a table. A load builds a whole new one, so a load that fails changes nothing.
struct TableLayout {
    Properties allProperties;
    Properties storeProperties;
    /// How many columns are stored; a record's id follows their values.
    int numOfProprety = 0;
    /// The slot of each stored column in a record's values.
    QHash<QString, int> propretiesIndex;
    PropertyMap propertyMap;
    Indexes indexs;

    void addColumn(const PropertyPointer& column, bool isStored) {
        allProperties.push_back(column);
        propertyMap.insert(column->name(), column);
        if (!isStored) return;
        propretiesIndex.insert(column->name(), numOfProprety++);
        storeProperties.push_back(column);
    }
};

}  // namespace kelo
