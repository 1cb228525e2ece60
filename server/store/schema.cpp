/*
 * Runs the entries of the list past the stored count, then stores the list's length as the new
 * count.
 */
#include "server/store/schema.h"

#include "server/store/database.h"

namespace standin {

int applySchemaChanges(Database& db, const std::vector<SchemaChange>& changes) {
    const int had = db.value("PRAGMA user_version").toInt();
    if (had > std::ssize(changes)) throw Error("the data folder is of a newer version");
    // With 2 had and 5 in the list, the entries at index 2, 3 and 4 run.
    for (auto change = changes.begin() + had; change != changes.end(); ++change) (*change)(db);
    db.runScript(QString("PRAGMA user_version = %1").arg(changes.size()).toUtf8().constData());
    return had;
}

}  // namespace standin
