/*
 * Hosts the diary form in a scrolling column and saves it from the button "完成". `finish` reads the
 * form as one record, checks it, copies it into a `Recall` and sends it. Only when the server
 * returns a record does `saved` grant the rewards, add the diary to the timeline and leave the
 * page.
 */
#include "app/diary/write_diary.h"

#include "app/diary/diary_service.h"
#include "app/diary/write_diary_middle.h"
#include "app/memory/memory.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/v_group.h"
#include "framework/reflect/describe.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"

namespace yumo::diary {
namespace {

using user::UserService;

// Granted locally for one saved diary, once the server has confirmed it.
constexpr int kGrowth = 5;
constexpr int kCoins = 2;

struct Check {
    const char* valueField;
    const char* message;
};

// The order decides which message shows first, and it differs from the order in which the
// questions are asked. The field names must match the keys that `WriteDiaryMiddle::getValue`
// writes.
constexpr Check kChecks[] = {{"activityId", "请选择行为!"},     {"heart_id", "请选择情绪!"},
                             {"address_id", "请选择地点!"},     {"date_id", "请选择花费时间!"},
                             {"accompany_id", "请选择陪伴人!"}, {"initiativeId", "请选择主动性!"},
                             {"independId", "请选择独立性!"}};

}  // namespace

const ClassInfo& WriteDiary::staticClass() {
    static const ClassInfo info =
        Describe<WriteDiary, Page>("kelo.yumo.diary.WriteDiary").method("finish", &WriteDiary::finish);
    return info;
}

WriteDiary::WriteDiary() : column_(create<VGroup>()), body_(create<WriteDiaryMiddle>()) {
    setTitle("写日记");
    column_->setVerticalScrollEnabled(true);
    setPageMiddle(*column_);
    setPageBottom(Tool::createPageButtom_Button("完成", [this] { finish(); }));
}

void WriteDiary::refresh() {
    const bool isFirst = !body_->parent();
    Page::refresh();
    // The body is added once. Later refreshes stop here, which leaves the form in place.
    if (!isFirst) return;
    body_->setWidth(column_->displayAreaWidth());
    body_->refresh();
    column_->addChild(*body_);
}

QString WriteDiary::missingAnswer(const Value& diary) const {
    // Free text carries no answer ids, so the checks would reject it at the first field. In quick
    // mode an id of 0 is a missing answer: with `activityId` 3 and `heart_id` 0 the result is
    // "请选择情绪!".
    if (!body_->isLazyDiary()) return {};
    for (const Check& check : kChecks) {
        if (diary[check.valueField].toInt() == 0) return check.message;
    }
    return {};
}

void WriteDiary::finish() {
    const Value diary = body_->getValue();
    if (const QString missing = missingAnswer(diary); !missing.isEmpty()) return Alert::show(missing);
    const bool hasText = !diary["content"].toString().isEmpty();
    const bool hasPhotos = !diary["files"].toString().isEmpty();
    // A diary needs text or photos, and with neither the tap does nothing. A public one needs
    // both: text alone passes when `isPublic` is 0 but raises the alert when it is 1.
    if (!hasText && !hasPhotos) return;
    if (diary["isPublic"].toInt() == 1 && (!hasText || !hasPhotos))
        return Alert::show("公开日记必须有图片和文字！");

    DiaryService::Recall recall;
    recall.content = diary["content"].toString();
    recall.location = kLocation;
    recall.isPublic = diary["isPublic"].toInt();
    recall.files = diary["files"].toString();
    recall.action_id = diary["activityId"].toInt();
    recall.address_id = diary["address_id"].toInt();
    recall.date_id = diary["date_id"].toInt();
    recall.accompany_id = diary["accompany_id"].toInt();
    recall.initiative_id = diary["initiativeId"].toInt();
    recall.independ_id = diary["independId"].toInt();
    recall.heart_id = diary["heart_id"].toInt();
    DiaryService::saveRecall(recall, guard(this, [this](const Value& reply) {
                                 // Null is no record either and counts as a failure. The page then
                                 // stays open with its content.
                                 if (!reply.isRecord()) return Alert::show("日记添加失败");
                                 saved(reply);
                             }));
}

void WriteDiary::saved(const Value& diary) {
    UserService::addCurrentBabyTaskNumsAndGrowthValue(kGrowth);
    UserService::addUserCoin(kCoins);
    // The timeline tells kinds of entries apart by this name, so it is set before the diary is
    // handed over.
    diary.set("tableName", "yumo_baby_diary");
    memory::Memory::addDiary(diary);
    if (const Ref<Application> stack = application()) stack->backToFirst();
    Tool::show("回忆");
}

}  // namespace yumo::diary
