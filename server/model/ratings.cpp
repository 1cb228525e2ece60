#include "server/model/ratings.h"

namespace standin {

void storeEvaluation(Database& db, const Evaluation& evaluation) {
    const Record row{{"baby_id", evaluation.babyId},         {"diary_id", evaluation.diaryId},
                     {"teacher_id", evaluation.teacherId},   {"org_id", evaluation.organizationId},
                     {"starLevel", evaluation.teacherStars}, {"content", evaluation.content}};
    for (std::size_t index = 0; index < kAspects.size(); ++index) {
        row.set(kAspects[index], evaluation.aspectStars[index]);
    }
    db.insert("evaluations", row);
}

Array starCounts(Database& db, int teacherId) {
    Array counts;
    int people = 0;
    int sum = 0;
    for (int stars = 1; stars <= kMostStars; ++stars) {
        const int count = db.value("SELECT COUNT(*) FROM evaluations WHERE teacher_id = ? AND starLevel = ?",
                                   {teacherId, stars})
                              .toInt();
        counts.append(count);
        people += count;
        sum += count * stars;
    }
    counts.append(people);
    counts.append(sum);
    return counts;
}

Value teacherRecord(Database& db, int teacherId) {
    Value teacher = db.row(R"(
        SELECT teachers.*, teachers.id AS teacher_id, org_id AS user_dept_id, organizations.name AS deptName
        FROM teachers JOIN organizations ON organizations.id = org_id WHERE teachers.id = ?)",
                           {teacherId});
    teacher.set("starLevelArr", starCounts(db, teacherId));
    return teacher;
}

Value organizationRecord(Database& db, int organizationId) {
    Value organization = db.find("organizations", organizationId);
    double sum = 0;
    for (const char* aspect : kAspects) {
        const double average =
            db.value(QString("SELECT AVG(%1) FROM evaluations WHERE org_id = ?").arg(aspect),
                     {organizationId})
                .toNumber();
        organization.set(aspect, average);
        sum += average;
    }
    organization.set("starLevel", sum / static_cast<double>(kAspects.size()));
    return organization;
}

}  // namespace standin
