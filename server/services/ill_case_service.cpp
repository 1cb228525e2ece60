/*
 * Keeps a baby's illnesses, the follow-up visits to them and their medicines. Cases and visits
 * share one table: a case has parent_id 0, and a visit has the id of its case there. addCases
 * writes both kinds, after checking the texts, the parent and the medicines, and updateCureTime
 * later changes nothing but the cure date. Medicines are stored inside the row as one list, which
 * checkedPills rebuilds from what the app sent.
 */
#include "platform/amf3/amf3.h"
#include "server/model/accounts.h"
#include "server/model/ill_cases.h"
#include "server/model/limits.h"
#include "server/services/services.h"

namespace standin {
namespace {

void requireIllCase(Database& db, int babyId, int caseId) {
    requireFound(findIllCase(db, babyId, caseId), "病历不存在");
}

/// The empty text stands for "not cured yet".
void requireCureDate(const QString& text) {
    // fromString gives an invalid date for a text in another format and for a day that does not
    // exist, such as 30 February. The date is only tested here and is stored as the text it came
    // as.
    require(text.isEmpty() || QDate::fromString(text, kPickerDateFormat).isValid());
}

/// The texts of a medicine, each with the length that its field of the form holds.
struct PillField {
    const char* key;
    int longest;
    const char* message;
};
// This table decides what is kept of a medicine: checkedPills copies these keys and no others, so
// a new field of the form must be added here or it is dropped.
constexpr PillField kPillFields[] = {{"name", kLongestName, "药品信息过长！"},
                                     {"qualityTime", kLongestName, "药品信息过长！"},
                                     {"notes", kLongestNote, "备注过长！"},
                                     {"files", kLongestFileList, "图片过多！"},
                                     {"dateline", kLongestName, "药品信息过长！"}};

List checkedPills(const Array& sent) {
    require(sent.size() <= kMostPills, "药品过多！");
    Array pills;
    for (const Value& item : sent) {
        const Record pill = checked<Record>(item);
        Record kept;
        for (const PillField& field : kPillFields) {
            const auto text = checked<QString>(pill[field.key]);
            requireLength(text, field.longest, field.message);
            kept.set(field.key, text);
        }
        pills.append(kept);
    }
    // Measures the whole list as encoded. Medicines that each keep to the limits of their fields
    // can still be too large together.
    require(platform::amf3::encode(pills).size() <= kLargestPills, "药品信息过多！");
    return List(pills);
}

/// The latest illness first.
List queryIllCase(Call& call, int babyId) {
    requireOwnBaby(call, babyId);
    // The condition on parent_id keeps follow-up visits from appearing as illnesses of their own.
    List cases = call.db.rows(
        "SELECT * FROM ill_cases WHERE baby_id = ? AND parent_id = 0 ORDER BY illTime DESC, id DESC LIMIT ?",
        {babyId, kMostIllCases});
    for (Value& row : cases) row = illCaseRecord(call.db, row);
    return cases;
}

/// Adds a case, or with a parent a follow-up visit. Without a date the illness began now.
Value addCases(Call& call, int parentId, const QString& title, const Value& illTime, const QString& files,
               int babyId, int userId, const QString& cureDate, const std::optional<Array>& pills) {
    requireBabyOf(call, userId, babyId);
    requireCureDate(cureDate);
    requireLength(title, kLongestName, "病名过长！");
    requireLength(files, kLongestFileList, "图片过多！");
    // A case needs a title, while a visit may come without one. A visit needs an existing parent
    // instead, and the limit on visits is counted for each parent separately.
    if (parentId == 0) {
        require(!title.isEmpty());
    } else {
        requireIllCase(call.db, babyId, parentId);
        require(!isFull(call.db, "ill_cases WHERE baby_id = ? AND parent_id = ?", {babyId, parentId},
                        kMostVisits),
                "复诊记录过多！");
    }
    // A call without medicines is treated like one with an empty list, so the column always gets a
    // list.
    const List medicines = checkedPills(pills.value_or(Array()));
    countAdd(call);
    // illTime is when the illness began and may lie in the past, while dateline is the moment of
    // this entry. Only an illTime that is not blank has to be a date.
    const int id =
        call.db.insert("ill_cases", {{"baby_id", babyId},
                                     {"parent_id", parentId},
                                     {"title", title},
                                     {"illTime", illTime.isBlank() ? call.now : checked<QDateTime>(illTime)},
                                     {"endTime", cureDate},
                                     {"files", files},
                                     {"pills", medicines},
                                     {"dateline", call.now}});
    // The row is read back, so the app gets the new case in the same form as from queryIllCase.
    return illCaseRecord(call.db, call.db.find("ill_cases", id));
}

bool updateCureTime(Call& call, const QString& cureDate, int caseId, int babyId) {
    requireOwnBaby(call, babyId);
    requireIllCase(call.db, babyId, caseId);
    requireCureDate(cureDate);
    // An empty date passes the check above, so this call can also set a cured case back to not
    // cured.
    return call.db.update("ill_cases", caseId, {{"endTime", cureDate}});
}

}  // namespace

void addIllCaseService(Dispatcher& dispatcher) {
    dispatcher.addTables(kIllCaseTables);
    dispatcher.addMethods(
        "kelo.yumo.health.illcase.IllCaseService",
        {{"queryIllCase", queryIllCase}, {"addCases", addCases}, {"updateCureTime", updateCureTime}});
}

}  // namespace standin
