#pragma once

#include <QString>

#include "app/app_types.h"
#include "framework/io/amf3/result_handler.h"

namespace yumo::health {

/// The remote calls about illness cases, their follow-up visits and their medicines, for the current baby.
class IllCaseService {
public:
    static constexpr const char* kClassPath = "kelo.yumo.health.illcase.IllCaseService";
    /// Shown in place of the cure date of a case that is not cured.
    static constexpr const char* nullCure = "尚未治愈，恢复中";

    /// The cases, each with its visits in `records` and its medicines in `pills`, in the order to show.
    static void queryIllCase(const ResultHandler& resultHander, const Function& ioErrorHander = {});
    /// Saves a case (`parentId` 0) or a follow-up visit of the case `parentId`. `illTime` is a picker text or
    /// "yyyy-MM-dd HH:mm:ss", sent as the latter; `files` the photos' keys; `pills` the medicines.
    /// `resultHander` gets the saved record, or null.
    static void addIllCases(int parentId, const QString& title, const QString& illTime, const QString& files,
                            const QString& endTime, const ArrayList& pills,
                            const ResultHandler& resultHander);
    /// `time` is the picker's text, or empty for "not cured". Any reply means the server has it.
    static void updateCureTime(const QString& time, const Value& id, const ResultHandler& resultHander);
};

}  // namespace yumo::health
