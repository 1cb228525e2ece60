#include "server/demo/story.h"

#include "server/model/comments.h"
#include "server/model/dictionaries.h"

namespace standin::demo {
namespace {

constexpr int kSecondsBetweenComments = 6 * 60;

void addThreads(const Seed& seed, int diaryId, int parentId, const Value& threads, QDateTime& when) {
    for (const Value& thread : threads.items()) {
        const Author author = authorOf(seed, thread["by"]);
        when = when.addSecs(kSecondsBetweenComments);
        const NewComment comment{diaryId, parentId, author.userId, author.babyId, thread["text"].toString()};
        addThreads(seed, diaryId, addComment(seed.db, comment, when), thread["replies"], when);
    }
}

}  // namespace

Author authorOf(const Seed& seed, const Value& babyName) {
    const Value row = seed.db.row(
        "SELECT user_id, id FROM babies JOIN relations ON baby_id = id WHERE bname = ?", {babyName});
    if (row.isNull()) throw Error("no demo baby is named " + babyName.toString());
    return {row["user_id"].toInt(), row["id"].toInt()};
}

int choiceId(const QString& dictionary, const Value& label) {
    const int id = dictionaryId(dictionary, label.toString());
    if (id == 0) throw Error(dictionary + " has no label " + label.toString());
    return id;
}

QDateTime timeOf(const Seed& seed, int daysAgo, const Value& timeOfDay) {
    const QTime time = QTime::fromString(timeOfDay.toString(), Qt::ISODate);
    return seed.daysAgo(daysAgo, time.hour(), time.minute());
}

Record diaryColumns(const Value& entry) {
    QStringList keys;
    for (const Value& photo : entry["photos"].items()) keys.append(pictureKey(photo.toString()));
    return {{"content", entry["text"].toString()},
            {"files", keys.join(',')},
            {"isPublic", entry["public"].toBool()},
            {"isPick", entry["pick"].toBool()},
            {"praiseNum", entry["praise"].toInt()}};
}

Record traitColumns(const Array& labels) {
    return {{"accompany_id", choiceId("陪伴人", labels[0])},
            {"initiative_id", choiceId("主动性", labels[1])},
            {"independ_id", choiceId("独立性", labels[2])},
            {"heart_id", choiceId("心理情绪", labels[3])}};
}

void addComments(const Seed& seed, int diaryId, const Value& entry, QDateTime when) {
    addThreads(seed, diaryId, 0, entry["comments"], when);
}

}  // namespace standin::demo
