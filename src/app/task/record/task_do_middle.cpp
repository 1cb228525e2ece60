/*
 * Builds the status view of a task from the executions in its data: growth value, counters, a card
 * for one execution, the strip of partners and the comments. The first refresh creates the fixed
 * parts and asks for the partners; the answer to that request starts loading the comments. Pulling
 * the view down asks for the partners again and puts the strip in or takes it out. The strip and
 * the comment list exist before they are added to the view, which matters both for their position
 * and for their clean-up.
 */
#include "app/task/record/task_do_middle.h"

#include "app/comment/comment.h"
#include "app/comment/comment_service.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/task/details/icon_h_group.h"
#include "app/task/execute/task_process_record.h"
#include "app/task/line/task_trends.h"
#include "app/task/record/behavior_item.h"
#include "app/task/record/task_character_detail.h"
#include "app/task/record/task_execute_detail.h"
#include "app/task/task_service.h"
#include "app/task/task_texts.h"
#include "app/tool.h"
#include "framework/system/application.h"
#include "framework/system/pop_up_window.h"

namespace yumo::task::record {
namespace {

constexpr Color kGreen = 0x84C368;
constexpr Color kGrey = 0xCCCCCC;
constexpr double kGap = 20;
constexpr double kCounterWidth = 180;

// Gives two lines of HTML, the caption above the number, with the number at 1.3 times the normal
// font size. The labels that show it must have isHtmlText set.
QString counterText(const QString& caption, int count) {
    return markup::plain(caption) + markup::lineBreak +
           markup::styled(QString::number(count), {.size = platform::toInt32(1.3 * Theme::fontSize)}) +
           markup::plain("次");
}

// Two states are reworded into a call to record; any other state is shown as it is.
QString recordButtonText(const Value& task) {
    QString current = task["state"].toString();
    if (current == state::notExecuted) return "去记录";
    if (current == state::running) return "玩完请记录";
    return current;
}

}  // namespace

TaskDoMiddle::TaskDoMiddle() {
    setArgs({prop::width = scaled(720), prop::verticalScrollEnabled = true, prop::background = true,
             prop::backgroundColor = Theme::systemBackgroundColor, prop::backgroundAlpha = 1});
    setScrollRefresh([this] { pulled(); });
}

void TaskDoMiddle::refresh() {
    VGroup::refresh();
    // The parts are created only once. A second pass would add the rows again and repeat the
    // request.
    if (built_) return;
    built_ = true;
    diarys_ = ArrayList(data()["diarys"]);
    const int count = diarys_.length();
    // An index that the record does not hold shows the last execution.
    if (currentIndex < 0 || currentIndex >= count) currentIndex = count - 1;
    // With no executions count is 0 and the index ends at -1, so nothing further is built and
    // card_ and partners_ stay null. With five executions, an index of -1 or 7 becomes 4.
    if (currentIndex < 0) return;
    addGrowthRow();
    addCounterRow();
    card_ = create<BehaviorItem>();
    card_->setWidth(width());
    // Execution, index and handlers are in place before the card is attached, so its first showing
    // is already complete.
    card_->diary = diarys_.getItemAt(currentIndex);
    card_->index = currentIndex;
    card_->setData(data());
    card_->moreClick = [this](const QString& direction) { step(direction); };
    card_->iconClick = [this](const Trait& trait) { showHistogram(trait); };
    attach(*card_);
    // updatePartners counts on this gap standing directly after the card.
    addChild(Tool::createGapUI(Theme::systemBackgroundColor, width(), scaled(kGap)));
    // Created but not yet added: the strip joins the view only when a reply names at least one
    // partner.
    partners_ = create<TaskExecuteDetail>();
    partners_->setSize(width(), scaled(400));
    partners_->setData(data());
    partners_->setClick([this] { viewDetail(); });
    TaskService::getPartnerDiarys(data()["task_id"].toInt(),
                                  guard(this, [this](const Value& reply) { firstPartners(reply); }));
}

// The strip and the comment list may be waiting without a parent, where the group does not reach
// them as children. Those are destroyed here, while the ones already in the view are left to
// VGroup::destory, so that neither is handled twice.
void TaskDoMiddle::destory() {
    if (partners_ && !partners_->parent()) partners_->destory();
    if (comments_ && !comments_->parent()) comments_->destory();
    VGroup::destory();
}

void TaskDoMiddle::viewDetail() {
    // Before the strip exists, 0 stands for the highest execution number.
    line::TaskTrends::open(*this, partners_ ? partners_->maxSid() : 0, data()["task_id"].toInt(),
                           data()["cycle_daysnum"].toInt());
}

void TaskDoMiddle::addGrowthRow() {
    auto& row = create<details::IconHGroup>();
    row.setWidth(width());
    row.setHeight(scaled(90));
    // The sprout stands inside the row, rather than in an item of its own taller height.
    row.iconHeight = row.height();
    row.iconDirection = IconDirection::Right;
    row.iconFontColor = Theme::systemColor;
    row.icons.addItem(Record{{"icon", "images/task/growthValue.png"},
                             {"value", "+" + data()["growthValue"].toString() + "成长值"}});
    attach(row);
}

void TaskDoMiddle::addCounterRow() {
    auto& row = build<UIComponent>({prop::width = width(), prop::height = scaled(100),
                                    prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
    // The index counts from 0. The fifth execution has index 4, so in a cycle of 21 the row shows
    // 5 done and 16 left.
    const int done = currentIndex + 1;
    const Args counter{prop::isHtmlText = true, prop::multiline = true,
                       prop::horizontalAlign = HAlign::Center, prop::fontColor = palette::bodyText};
    Tool::createLabel(counterText("连续坚持", done), scaled(kCounterWidth), row.height(), 0, 0, counter,
                      &row);
    Tool::createLabel(counterText("还剩下", data()["cycle_daysnum"].toInt() - done), scaled(kCounterWidth),
                      row.height(), scaled(kCounterWidth), 0, counter, &row);
    addRecordButton(row, scaled(2 * kCounterWidth));
}

// Fills the rest of the row from x on. For a finished task the button turns grey and takes neither
// clicks nor a hover effect.
void TaskDoMiddle::addRecordButton(UIComponent& row, double x) {
    const bool playable = !isFinished(data());
    auto& button = create<UIComponent>();
    button.setArgs({prop::x = x, prop::width = row.width() - x, prop::height = row.height(),
                    prop::backgroundColor = playable ? kGreen : kGrey, prop::backgroundAlpha = 1,
                    prop::mouseOverrideEffect = playable, prop::mouseOverAlpha = 0.7});
    button.refresh();
    row.addChild(button);
    Label& text = Tool::createLabel(recordButtonText(data()), 0, button.height(), 0, 0,
                                    {prop::fontColor = palette::white, prop::fontSize = Theme::fontSize_big,
                                     prop::leftMargin = 0, prop::rightMargin = 0},
                                    &button);
    text.fitWidth();
    const double picture = scaled(40);
    // Centres text, gap and picture as one block, which needs the fitted text width from above. In
    // a button 360 wide with a text of 200, x is (360 - 200 - 40 - 10) / 2 = 55, and 55 also
    // remain to the right of the picture.
    text.setX((button.width() - text.width() - picture - scaled(10)) / 2);
    Tool::createImage2("images/task/do.png", picture, picture, text.rightEdge() + scaled(10),
                       (button.height() - picture) / 2, {}, &button);
    if (!playable) {
        button.setMouseEnabled(false);
        button.setMouseChildren(false);
        return;
    }
    button.setClick([this] {
        // The stack is looked up at the click rather than kept, and the click does nothing if
        // there is none.
        if (Ref<Application> stack = application())
            stack->addPage(create<execute::TaskProcessRecord>(data()));
    });
}

// "pre" goes one execution back and any other direction one forward. At either end the call
// changes nothing, so the index stays valid for diarys_.
void TaskDoMiddle::step(const QString& direction) {
    const int next = currentIndex + (direction == "pre" ? -1 : 1);
    if (next < 0 || next >= diarys_.length()) return;
    currentIndex = next;
    card_->diary = diarys_.getItemAt(next);
    card_->index = next;
    card_->refresh();
}

void TaskDoMiddle::showHistogram(const Trait& trait) {
    auto& histogram = create<TaskCharacterDetail>();
    histogram.lab1 = trait.title;
    histogram.lab2 = trait.subtitle;
    // The total is the number of executions, so each bar shows a share of them all. These fields
    // must be set before refresh, which reads them.
    histogram.totalTimes = diarys_.length();
    histogram.dataProvider = traitHistogram(diarys_, trait.key, trait.dictionary);
    histogram.refresh();
    PopUpWindow::show(histogram);
}

void TaskDoMiddle::refreshComment(const Value& comment) {
    if (comments_) comments_->refreshComment(comment, false);
}

void TaskDoMiddle::firstPartners(const Value& reply) {
    // The first entry of the reply is a head with the number of participants, so partners are
    // present only from size 2 on.
    if (reply.size() > 1) updatePartners(reply);
    // Runs with or without partners, and only after their reply, so the comments land at the end,
    // below the strip.
    loadComments();
}

void TaskDoMiddle::loadComments() {
    comments_ = create<comment::Comment>();
    comments_->setWidth(width());
    comments_->setNeedToRealHealHeight(false);
    Array ids;
    // The ids are passed with the last execution first, the reverse of the order in diarys_.
    const ArrayList lastFirst = diarys_.reverse2();
    for (const Value& diary : lastFirst) ids.append(diary["id"]);
    // The callback keeps its own copy of the ids because it runs after this method has returned.
    // The list is added to the view only once it has been filled.
    comment::CommentService::getComments2(ids, {}, guard(this, [this, ids](const Value& comments) {
                                              comments_->setComments(comments);
                                              comments_->setDiaryIds(ids);
                                              comments_->refresh();
                                              addChild(*comments_);
                                          }));
}

void TaskDoMiddle::pulled() {
    // Only a pull at the very top counts, and only after refresh has created the strip.
    if (verticalScrollPosition() != 0 || !partners_) return;
    TaskService::getPartnerDiarys(data()["task_id"].toInt(), guard(this, [this](const Value& reply) {
                                      if (reply.size() > 1) return updatePartners(reply);
                                      removePartners();
                                  }));
}

// Refreshes the strip in any case, but inserts it with its gap only if it is not in the view yet,
// so repeated pulls do not stack up gaps.
void TaskDoMiddle::updatePartners(const Value& reply) {
    partners_->dataprovider = ArrayList(reply);
    partners_->refresh();
    if (partners_->parent()) return;
    // Skips the card and the gap behind it: with the card at index 2 and its gap at 3, the strip
    // goes to 4 and its own gap to 5.
    const int at = getChildIndex(*card_) + 2;
    addChildAt(*partners_, at);
    partnersGap_ = Tool::createGapUI(Theme::systemBackgroundColor, width(), scaled(kGap));
    addChildAt(*partnersGap_, at + 1);
}

void TaskDoMiddle::removePartners() {
    if (!partners_->parent()) return;
    // The strip is only detached, since a later pull may fill and insert it again. Its gap is
    // destroyed because updatePartners makes a new one.
    removeChild(*partners_);
    if (partnersGap_ && partnersGap_->parent()) {
        removeChild(*partnersGap_);
        partnersGap_->destory();
    }
    partnersGap_ = nullptr;
}

}  // namespace yumo::task::record
