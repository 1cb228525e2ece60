#include "app/event/event_service.h"

#include "app/user/user_service.h"
#include "framework/esb/esb.h"
#include "framework/system/kelo_system.h"

namespace yumo::event {
namespace {

using user::UserService;

constexpr const char* kClassPath = "kelo.yumo.event.EventService";

}  // namespace

void EventService::queryMyEvent(const QString& endTime, const ResultHandler& result,
                                const Function& ioError) {
    const auto sortAndHandOn = [result](const Value& events) {
        ArrayList(events).sortOn({"releaseTime"}, true);
        result(events);
    };
    ESB::send3(0, kClassPath, "queryMyEvent",
               {UserService::currentUserId(), UserService::currentBabyId(),
                endTime.isEmpty() ? KeloSystem::getServerDateTime() : endTime},
               result.wrappedIn(sortAndHandOn), {}, ioError);
}

void EventService::getSixEvent(const ResultHandler& result, const Function& ioError) {
    ESB::send3(0, kClassPath, "getSixEvent", {UserService::currentBabyId()}, result, {}, ioError);
}

void EventService::join(int eventId, const SignUp& signUp, const ResultHandler& result) {
    ESB::send(0, kClassPath, "join",
              {eventId, UserService::currentBabyId(), UserService::currentUserId(), signUp.contacter,
               signUp.telephone, signUp.peoplenum, signUp.notes},
              result);
}

}  // namespace yumo::event
