/*
 * Turns raw fields of an event record into display texts; one is written back into the record, the
 * others are returned.
 */
#include "app/event/event_texts.h"

#include "app/user/user_service.h"

namespace yumo::event {

void updateButtonLab(const Value& event) {
    const char* whileRunning = event["isJoin"].toBool() ? joinLabel::joined : joinLabel::open;
    // The ended state outranks `isJoin`: a joined event that is over reads "活动结束".
    event.set("buttonLab", event["state"] == "已结束" ? joinLabel::ended : whileRunning);
}

QString joinCountText(const Value& event) {
    return QString::number(event["joinNum"].toInt()) + "人已参加";
}

QString suitableAgeText(const Value& event) {
    return "适合年龄：" +
           user::UserService::getAgeRangeText(event["startAge"].toInt(), event["endAge"].toInt());
}

}  // namespace yumo::event
