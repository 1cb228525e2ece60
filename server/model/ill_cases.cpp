/*
 * Looks up illness cases and attaches their follow-up visits, which sit in the same table and
 * differ by a `parent_id` other than 0.
 */
#include "server/model/ill_cases.h"

namespace standin {

Value findIllCase(Database& db, int babyId, int caseId) {
    return db.row("SELECT * FROM ill_cases WHERE id = ? AND baby_id = ? AND parent_id = 0", {caseId, babyId});
}

Value illCaseRecord(Database& db, Value row) {
    // The id settles the order of visits with the same `dateline`.
    const List visits =
        db.rows("SELECT * FROM ill_cases WHERE baby_id = ? AND parent_id = ? ORDER BY dateline, id",
                {row["baby_id"], row["id"]});
    merge(row, Record{{"records", visits}, {"tableName", kIllCaseTableName}, {"content", ""}});
    return row;
}

}  // namespace standin
