/*
 * Sends the account calls to the server and brings the records in memory into line with what was
 * saved. Each request names a class path, a method and a list of arguments whose order is part of
 * the call. Where a save also changes local data, the caller's handler is wrapped: the reply is
 * examined first, and the records change only when it reports success. The other calls pass the
 * reply on untouched, so their callers have to update any local state themselves.
 */
#include "app/baby/my_baby.h"
#include "app/home/home.h"
#include "app/index/index.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "app/user/util/password_util.h"
#include "framework/esb/esb.h"
#include "framework/tools/object_util.h"

namespace yumo::user {
namespace {

constexpr const char* kCodeClassPath = "kelo.yumo.code.ValidateCode";

/// Baby records hold their birthday as a date, while the change carries it as a text.
Record asBabyFields(const Record& changes) {
    // The copy keeps the caller's `changes` as they were sent, with the birthday as a text, while
    // the records in memory get a date.
    Record fields = changes.shallowCopy();
    if (fields.has("birthday")) fields.set("birthday", Tool::dateOf(fields["birthday"]));
    return fields;
}

/// The first save of a user's details answers their new record, whose `id` is not the user's.
Record asUserFields(const Record& info) {
    // Merged as it stands, the reply would overwrite the user's `id`, and later calls would send
    // the wrong one through `currentUserId`. A reply with `id` 7 therefore becomes fields with
    // `info_id` 7 and no `id`.
    Record fields = info.shallowCopy();
    fields.remove("id");
    fields.set("info_id", info["id"]);
    return fields;
}

}  // namespace

void UserService::register_(const QString& phone, const QString& password, const NewBaby& baby,
                            const ResultHandler& result) {
    ESB::send4(kClassPath, "register",
               {phone, PasswordUtil::hash(password), baby.name, baby.birthday, baby.sex, baby.relationId,
                baby.portrait},
               result);
}

void UserService::addBaby(const NewBaby& baby, const ResultHandler& result) {
    ESB::send4(kClassPath, "addBaby",
               {currentUserId(), baby.name, baby.birthday, baby.sex, baby.relationId, baby.portrait},
               result.wrappedIn([result](const Value& added) {
                   if (!added.isRecord()) return result("宝贝添加失败");
                   // With `error` the baby exists all the same; the text is the server's remark on it.
                   result(added.has("error") ? added["error"] : "宝贝添加成功");
                   // Removed only after the handler has been given the text, and before the record
                   // goes on as a baby, so that the remark does not stay among the baby's fields.
                   added.remove("error");
                   baby::MyBaby::updateBabyInfo(added);
               }));
}

void UserService::saveBabyInfo(const Record& changes, const Value& baby, const ResultHandler& result) {
    // This writes into the caller's own record, since `Record` is a handle; `uid` is still there
    // after the call.
    changes.set("uid", currentUserId());
    ESB::send4(kClassPath, "saveBabyInfo", {changes}, result.wrappedIn([=](const Value& saved) {
        if (saved.toBool()) {
            const Record fields = asBabyFields(changes);
            // `baby` may be a different record from the current baby, for instance one being
            // edited in a list, so it is updated on its own first.
            ObjectUtil::putAll(baby, fields);
            baby::MyBaby::updateBabyInfo(nullptr);
            // The comparison is loose, so an `id` held as a text still matches the same number.
            // Only a change to the current baby concerns the index and home screens.
            if (changes["id"].looselyEquals(currentBaby()["id"])) {
                updateUserAndCurrentBaby(nullptr, fields);
                index::Index::updateBabyImage();
                home::Home::refreshBabyName();
            }
        }
        result(saved);
    }));
}

void UserService::sendCode(const QString& phone, bool testPhone, const ResultHandler& result) {
    ESB::send4(kCodeClassPath, "sendCode", {phone, testPhone}, result);
}

void UserService::testCode(const QString& phone, const QString& code, const ResultHandler& result) {
    ESB::send4(kCodeClassPath, "testCode", {phone, code}, result);
}

void UserService::resetPassword(const QString& phone, const QString& code, const QString& password,
                                const ResultHandler& result) {
    ESB::send4(kClassPath, "resetPassword", {phone, code, PasswordUtil::hash(password)}, result);
}

void UserService::saveBabyRelation(int relationId, const ResultHandler& result) {
    ESB::send4(kClassPath, "saveBabyRelation", {currentUserId(), currentBabyId(), relationId},
               result.wrappedIn([=](const Value& saved) {
                   // The relation is kept on the user's record, although the call names the baby
                   // as well.
                   if (saved.toBool()) currentUser().set("defaultrelation_id", relationId);
                   result(saved);
               }));
}

void UserService::saveUserInfoProperty(const QString& property, const Value& value,
                                       const ResultHandler& result) {
    ESB::send4(kClassPath, "saveUserInfoProperty", {currentUserId(), property, value},
               result.wrappedIn([=](const Value& reply) {
                   if (reply.toBool()) {
                       updateUserAndCurrentBaby(
                           reply.isRecord() ? asUserFields(reply.toRecord()) : Record{{property, value}},
                           nullptr);
                   }
                   // The caller learns only whether the save succeeded, never the record itself.
                   result(reply.toBool());
               }));
}

void UserService::setUserDefaultBaby(int babyId, const ResultHandler& result) {
    ESB::send4(kClassPath, "setUserDefaultBaby", {currentUserId(), babyId}, result);
}

void UserService::getCurrentAnalysisData(bool needLV, const ResultHandler& result) {
    ESB::send4(kClassPath, "getCurrentAnalysisData", {currentBabyId(), needLV}, result);
}

void UserService::getAnalysisData(const QString& dicName, const QString& field, const QString& endDate,
                                  const ResultHandler& result) {
    ESB::send4(kClassPath, "getAnalysisData", {dicName, field, currentBabyId(), endDate}, result);
}

void UserService::getAgePeriods(const ResultHandler& result) {
    // With a list at hand the handler runs before this function returns, and no request is sent.
    if (ageStages().isList() || ageStages().isArray()) return result(ageStages());
    ESB::send4(kClassPath, "getAgePeriod", {}, result.wrappedIn([result](const Value& reply) {
        const ArrayList stages(reply);
        stages.sortOn({"startAge"});
        // The entry for no limit comes first, so the text of stage n stands at position n + 1.
        // Stages of 0 to 12 and 12 to 36 months give "不限", "0月~1岁", "1岁~3岁". A null reply leaves
        // just "不限".
        const ArrayList texts(Array{"不限"});
        for (const Value& stage : stages) {
            texts.addItem(getAgeRangeText(stage["startAge"].toInt(), stage["endAge"].toInt()));
        }
        result(texts);
    }));
}

}  // namespace yumo::user
