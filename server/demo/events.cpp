#include "server/demo/demo.h"
#include "server/demo/rich_text.h"
#include "server/demo/story.h"

namespace standin::demo {
namespace {

constexpr int kReleaseHour = 9;
constexpr int kSignupHour = 20;
/// Signing up closes on the eve of the event.
constexpr int kClosingHour = 18;

List contentOf(const Value& event) {
    RichText content;
    for (const Value& block : event["content"].items()) {
        if (block.has("picture")) {
            content.picture(block["picture"].toString());
        } else if (block.has("video")) {
            content.video(block["video"].toString());
        } else {
            content.section(block["heading"].toString(), block["text"].toString());
        }
    }
    return content.blocks();
}

void addEvent(const Seed& seed, const Value& event) {
    const int releasedDaysAgo = event["releasedDaysAgo"].toInt();
    const int startedDaysAgo = -event["startsInDays"].toInt();
    const int eventId =
        seed.db.insert("events", {{"title", event["title"]},
                                  {"lastType", event["tag"]},
                                  {"ico", fileId(event["picture"].toString())},
                                  {"introduction", event["introduction"]},
                                  {"content", contentOf(event)},
                                  {"location", event["location"]},
                                  {"startAge", event["ages"][0]},
                                  {"endAge", event["ages"][1]},
                                  {"releaseTime", seed.daysAgo(releasedDaysAgo, kReleaseHour)},
                                  {"applyEndTime", seed.daysAgo(startedDaysAgo + 1, kClosingHour)},
                                  {"startTime", timeOf(seed, startedDaysAgo, event["at"])}});
    for (const Value& baby : event["joined"].items()) {
        seed.db.insert("signups", {{"event_id", eventId},
                                   {"baby_id", authorOf(seed, baby).babyId},
                                   {"signup_date", seed.daysAgo(releasedDaysAgo, kSignupHour)}});
    }
}

}  // namespace

void seedEvents(const Seed& seed) {
    for (const Value& event : readTable("events")) addEvent(seed, event);
}

}  // namespace standin::demo
