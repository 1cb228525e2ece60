#pragma once

#include <functional>
#include <vector>

namespace standin {

class Database;

/// One change of the records' layout, such as a new table or a new column.
using SchemaChange = std::function<void(Database&)>;

/// Makes the changes of the list that the records have not had yet, in order, and keeps their number in
/// `user_version`, so that a data folder of any older version opens. Answers how many they had had: 0 for new
/// records. Throws for records that have had more than the list holds, which a newer version wrote. Inside a
/// transaction, so that a change that fails leaves the records as they were.
int applySchemaChanges(Database& db, const std::vector<SchemaChange>& changes);

}  // namespace standin
