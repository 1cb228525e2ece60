#include "framework/db/index_info.h"

#include <algorithm>

namespace kelo {

IndexInfo::IndexInfo(const Record& descriptor, const PropertyMap& columns)
    : chineseName_(descriptor["chineseName"].toString()),
      name_(descriptor["name"].toString()),
      unique_(descriptor["unique"].toBool()),
      search_(descriptor["search"].toBool()),
      cascadeView_(descriptor["cascadeView"].toBool()) {
    for (const QString& name : descriptor["properties"].toString().split('/')) {
        properties_.push_back(columns.value(name));
    }
}

bool IndexInfo::hasProperty(const QString& name) const {
    return std::ranges::any_of(
        properties_, [&](const PropertyPointer& property) { return property && property->name() == name; });
}

}  // namespace kelo
