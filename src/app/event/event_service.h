#pragma once

#include "app/app_types.h"
#include "framework/io/amf3/result_handler.h"

namespace yumo::event {

/// The remote calls about events, for the current user and baby.
class EventService {
public:
    struct SignUp {
        QString contacter;
        QString telephone;
        int peoplenum = 0;
        QString notes;
    };

    /// The events released before `endTime`, or before now when that is empty; the latest first.
    static void queryMyEvent(const QString& endTime, const ResultHandler& result,
                             const Function& ioError = {});
    /// The events of the home tab's banner.
    static void getSixEvent(const ResultHandler& result, const Function& ioError = {});
    /// Answers the baby's entry for the event's `joinBabys`, or null when the sign-up failed.
    static void join(int eventId, const SignUp& signUp, const ResultHandler& result);
};

}  // namespace yumo::event
