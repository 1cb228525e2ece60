/*
 * Counts a baby's diaries in SQL and shapes the numbers into arrays and records. The monthly
 * functions share tally, which lays counts out by dictionary id and gathers everything else at
 * index 0; traitCounts then appends the favourite id, while independenceCounts leaves index 0 out.
 * scoreCounts works apart from them and has no time limit.
 */
#include "server/model/analysis.h"

#include <algorithm>
#include <vector>

#include "server/model/dates.h"
#include "server/model/diaries.h"
#include "server/model/dictionaries.h"
#include "server/rpc/call.h"

namespace standin {
namespace {

/// By id; index 0 counts the records that have none of the dictionary's.
struct Tally {
    std::vector<int> records;
    std::vector<int> achieved;
};

// Skips diaries of type kClassDiary. With a dictionary of three labels both vectors have four
// entries, and an id without records stays 0.
Tally tally(Database& db, int babyId, const QString& trait, const QString& dictionary,
            const QDateTime& month) {
    // The trait names a column.
    require(QStringList{"accompany", "initiative", "independ", "heart"}.contains(trait));
    // A column name cannot be bound as a parameter, so it goes into the text; the check above
    // limits it to four known names.
    const QString sql = QString(R"(
        SELECT %1_id AS choice, COUNT(*) AS records, SUM(score IN ('A', 'B')) AS achieved FROM diaries
        WHERE baby_id = ? AND type != ? AND dateline >= ? AND dateline < ? GROUP BY choice)")
                            .arg(trait);
    // The range is half open: for any moment in May it takes in the start of 1 May and stops just
    // before 1 June.
    const QDateTime start = startOfMonth(month);
    const int lastId = static_cast<int>(dictionaryLabels(dictionary).size());
    Tally result{std::vector<int>(lastId + 1), std::vector<int>(lastId + 1)};
    for (const Value& row : db.rows(sql, {babyId, kClassDiary, start, start.addMonths(1)})) {
        const int id = row["choice"].toInt();
        // Several groups can land on index 0, such as id 0 and an id beyond the dictionary, so the
        // counts are added up, not assigned.
        const int index = id > 0 && id <= lastId ? id : 0;
        result.records[index] += row["records"].toInt();
        result.achieved[index] += row["achieved"].toInt();
    }
    return result;
}

/// The id chosen most often; records that chose none win only when they outnumber every id, so that a
/// diary written without the trait does not hide the one choice a parent made.
int mostChosen(const std::vector<int>& records) {
    if (records.size() < 2) return 0;
    // Of equal counts the first wins, so the lowest id. {3, 1, 3, 0} gives 2, because id 2 draws
    // level with the 3 records without a choice; {4, 1, 3, 0} gives 0, as does a month without
    // records.
    const auto best = std::ranges::max_element(records.begin() + 1, records.end());
    return *best > 0 && *best >= records.front() ? static_cast<int>(best - records.begin()) : 0;
}

List listOf(const std::vector<int>& numbers) {
    return List(Array(std::vector<Value>(numbers.begin(), numbers.end())));
}

}  // namespace

Record traitCounts(Database& db, int babyId, const QString& trait, const QString& dictionary,
                   const QDateTime& month) {
    Tally counts = tally(db, babyId, trait, dictionary, month);
    // The favourite is worked out before it joins the counts: {3, 1, 3, 0} becomes {3, 1, 3, 0,
    // 2}. The achieved counts get no such last entry.
    counts.records.push_back(mostChosen(counts.records));
    return {{trait + "NumArr", listOf(counts.records)}, {trait + "NumArr2", listOf(counts.achieved)}};
}

Record independenceCounts(Database& db, int babyId, const QDateTime& month) {
    const std::vector<int> records = tally(db, babyId, "independ", "独立性", month).records;
    Record counts;
    int total = 0;
    // Starting at 1 keeps records without a choice out of the total too: {2, 1, 4} gives 1, 4 and
    // a totalNum of 5.
    for (std::size_t id = 1; id < records.size(); ++id) {
        counts.set(QString::number(id), records[id]);
        total += records[id];
    }
    counts.set("totalNum", total);
    return counts;
}

List scoreCounts(Database& db, int babyId) {
    const QStringList letters = dictionaryLabels("分值编号");
    std::vector<int> counts;
    for (const QString& letter : letters) {
        counts.push_back(
            db.value("SELECT COUNT(*) FROM diaries WHERE baby_id = ? AND score = ?", {babyId, letter})
                .toInt());
    }
    // The dictionary must have at least one label, since an empty range has no maximum.
    const int most = std::ranges::max(counts);
    if (most == 0) return {};

    QString best;
    for (qsizetype index = 0; index < letters.size(); ++index) {
        // Tied labels are joined in dictionary order: counts of {2, 5, 5} append the second and
        // third labels as one string.
        if (counts[index] == most) best += letters[index];
    }
    List result = listOf(counts);
    result.source().append(best);
    return result;
}

}  // namespace standin
