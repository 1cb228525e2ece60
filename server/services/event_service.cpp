/*
 * Lists events with the babies that take part, and signs babies up for them. Both lists come from
 * eventsBefore and differ only in their end and their length. Signing up uses the same hasEnded
 * and joinedBabies as the lists, so an event shown as over, or as joined already, is also one that
 * join turns down.
 */
#include <algorithm>

#include "server/model/accounts.h"
#include "server/model/limits.h"
#include "server/services/services.h"

namespace standin {
namespace {

// The unique pair of event and baby holds in the database itself, so a second sign-up of the same
// baby cannot be stored whatever join has found before.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS events (
        event_id INTEGER PRIMARY KEY, title TEXT NOT NULL, lastType TEXT NOT NULL, ico INTEGER NOT NULL,
        introduction TEXT NOT NULL, content AMF, location TEXT NOT NULL,
        startAge INTEGER NOT NULL, endAge INTEGER NOT NULL,
        releaseTime DATETIME NOT NULL, applyEndTime DATETIME NOT NULL, startTime DATETIME NOT NULL);
    CREATE TABLE IF NOT EXISTS signups (
        id INTEGER PRIMARY KEY, event_id INTEGER NOT NULL, baby_id INTEGER NOT NULL, signup_date DATETIME NOT NULL,
        contacter TEXT, telephone TEXT, peoplenum INTEGER, notes TEXT, UNIQUE (event_id, baby_id));
)";

constexpr int kEventsPerPage = 10;
constexpr int kBannerCount = 6;

/// An event lasts until the end of its day.
bool hasEnded(const Value& event, const QDateTime& now) {
    // Only the days are compared. An event that starts on the 5th at 09:00 is still open on the
    // 5th at 23:00, and over from midnight on.
    return event["startTime"].toDate().date() < now.date();
}

/// In the order of signing up. Every family sees this list, so it has none of the contact details.
Array joinedBabies(Database& db, const Value& eventId) {
    // The order by the id of the sign-up is part of the contract: join takes the last row as the
    // one it has just added.
    return db
        .rows(R"(
            SELECT baby_id, bname, birthday, portrait, signup_date
            FROM signups JOIN babies ON babies.id = baby_id WHERE event_id = ? ORDER BY signups.id)",
              {eventId})
        .source();
}

bool hasJoined(const Array& babies, int babyId) {
    return std::ranges::any_of(babies,
                               [babyId](const Value& baby) { return baby["baby_id"].toInt() == babyId; });
}

/// The app takes an event's times as texts.
void spellOut(const Value& event, const char* key, const char* pattern) {
    // The text replaces the date in the record itself, although the reference is const, so code
    // that needs the date must run before this.
    event.set(key, event[key].toDate().toString(pattern));
}

List eventsBefore(Call& call, int babyId, const QDateTime& end, int count) {
    // The end is exclusive. With the present moment as the end, as getSixEvent passes it, events
    // to be released later stay out.
    List events = call.db.rows("SELECT * FROM events WHERE releaseTime < ? ORDER BY releaseTime DESC LIMIT ?",
                               {end, count});
    for (const Value& event : events) {
        const Array babies = joinedBabies(call.db, event["event_id"]);
        event.set("joinBabys", List(babies));
        event.set("joinNum", babies.size());
        event.set("isJoin", hasJoined(babies, babyId));
        // Must stay above the spellOut calls: hasEnded reads startTime as a date, and afterwards
        // it is a text.
        event.set("state", hasEnded(event, call.now) ? "已结束" : "报名中");
        spellOut(event, "releaseTime", "yyyy-MM-dd HH:mm:ss");
        spellOut(event, "applyEndTime", "yyyy-MM-dd HH:mm");
        spellOut(event, "startTime", "yyyy-MM-dd HH:mm");
    }
    return events;
}

List queryMyEvent(Call& call, int userId, int babyId, const QDateTime& endTime) {
    requireBabyOf(call, userId, babyId);
    return eventsBefore(call, babyId, endTime, kEventsPerPage);
}

List getSixEvent(Call& call, int babyId) {
    requireOwnBaby(call, babyId);
    return eventsBefore(call, babyId, call.now, kBannerCount);
}

/// Answers the baby as the event lists it; null when it is on the list already, or the event is over or full.
Value join(Call& call, int eventId, int babyId, int userId, const QString& contacter,
           const QString& telephone, int peoplenum, const QString& notes) {
    requireBabyOf(call, userId, babyId);
    requireLength(contacter, kLongestName, "联系人过长！");
    requireLength(telephone, kLongestName, "联系电话过长！");
    requireLength(notes, kLongestNote, "备注过长！");
    const Value event = call.db.row("SELECT startTime FROM events WHERE event_id = ?", {eventId});
    // The order matters: a missing event must be caught before hasEnded reads its start. The tests
    // that query the sign-ups come last and are skipped when an earlier one has decided.
    if (event.isNull() || hasEnded(event, call.now) || hasJoined(joinedBabies(call.db, eventId), babyId) ||
        isFull(call.db, "signups WHERE event_id = ?", {eventId}, kMostSignups)) {
        // Nothing has been counted or written at this point.
        return nullptr;
    }
    countAdd(call);
    // The contact details are stored with the sign-up, but joinedBabies does not select them, so
    // they are not in the answer below.
    call.db.insert("signups", {{"event_id", eventId},
                               {"baby_id", babyId},
                               {"signup_date", call.now},
                               {"contacter", contacter},
                               {"telephone", telephone},
                               {"peoplenum", peoplenum},
                               {"notes", notes}});
    // Reads the list again, where the new sign-up has the highest id and so stands last. Another
    // order in joinedBabies would answer some other baby here.
    return joinedBabies(call.db, eventId).items().back();
}

}  // namespace

void addEventService(Dispatcher& dispatcher) {
    dispatcher.addTables(kTables);
    dispatcher.addMethods("kelo.yumo.event.EventService", {
                                                              {"queryMyEvent", queryMyEvent},
                                                              {"getSixEvent", getSixEvent},
                                                              {"join", join},
                                                          });
}

}  // namespace standin
