/*
 * Stacks the guidance of a task in a scrolling column and lets two tabs swap the block beneath
 * them. The column is built once, on the first refresh. The guidance text and the partner strip
 * take turns in one place directly below the menu; the strip goes in when the reply to its request
 * arrives. Whichever block is out of the column is kept by its reference, so going back to it
 * needs no rebuilding.
 */
#include "app/task/details/task_detail_middle.h"

#include "app/markup.h"
#include "app/palette.h"
#include "app/rteditor/rt_editor_viewer.h"
#include "app/task/details/detail_top.h"
#include "app/task/details/menu.h"
#include "app/task/execute/task_process_record.h"
#include "app/task/line/task_trends.h"
#include "app/task/record/task_execute_detail.h"
#include "app/task/task_service.h"
#include "app/task/task_texts.h"
#include "app/tool.h"
#include "framework/component/image.h"
#include "framework/system/application.h"

namespace yumo::task::details {
namespace {

constexpr Color kBodyBackground = 0xF5F5F5;
constexpr Color kDisabledButton = 0xB8B8B8;
constexpr Color kLine = 0xE4E4E4;
constexpr double kGap = 20;

}  // namespace

TaskDetailMiddle::TaskDetailMiddle() {
    setArgs({prop::width = scaled(720), prop::verticalScrollEnabled = true, prop::background = true,
             prop::backgroundColor = kBodyBackground, prop::backgroundAlpha = 1});
}

void TaskDetailMiddle::refresh() {
    VGroup::refresh();
    // guidance_ doubles as the mark that the column stands. Width, data and the two need flags are
    // read below this line, so changing them after the first refresh alters nothing that is built
    // here.
    if (guidance_) return;
    auto& banner = create<DetailTop>();
    banner.setSize(width(), width() * Theme::taskIconScale);
    banner.setData(data());
    attach(banner);
    if (needExecuteButton) addPlayButton();
    addChild(Tool::createGapUI(kBodyBackground, width(), scaled(kGap)));
    if (needExecuteDetail) {
        menu_ = create<Menu>();
        menu_->setWidth(width());
        menu_->dataProvider = {guidanceTab, partnersTab};
        // The title picks the tab that starts selected and has to agree with the initial
        // selectedTab_; otherwise the first tap on the other tab could be taken for a repeat.
        menu_->setTitle(guidanceTab);
        menu_->setFontColor(palette::disabled);
        menu_->itemClickComplete = [this](const QString& label) { switchTab(label); };
        attach(*menu_);
    }
    guidance_ = create<rteditor::RTEditorViewer>();
    guidance_->setArgs({prop::width = width(), prop::height = scaled(595), prop::top = scaled(20),
                        prop::bottom = scaled(20), prop::background = true,
                        prop::backgroundColor = palette::white, prop::backgroundAlpha = 1,
                        prop::verticalScrollEnabled = false});
    // By default each fit of the viewer also fits its parent, and the viewer fits itself again
    // whenever a picture has loaded. That would stretch this column, which is meant to scroll.
    guidance_->setParentNeedToRealHealHeight(false);
    guidance_->refresh();
    // The value comes after the width, which the blocks are laid out by, and before the fit, which
    // measures them. A record without the field gives an empty list, for which the viewer makes a
    // single text from nulls.
    guidance_->setValue(data().has("myevalu_method") ? data()["myevalu_method"] : Value(ArrayList()));
    guidance_->toRealHealHeight();
    addChild(*guidance_);
    addChild(Tool::createGapUI(kBodyBackground, width(), scaled(kGap)));
    addRewardLine();
    addBackControl();
}

void TaskDetailMiddle::destory() {
    for (const Ref<UIComponent>& block :
         {Ref<UIComponent>(guidance_.get()), Ref<UIComponent>(partners_.get())}) {
        // A block without a parent is out of the column, so the base class does not reach it as a
        // child and it is disposed of here. One that is still in the column is left to the base
        // class. The strip is null if its tab was never opened.
        if (block && !block->parent()) block->destory();
    }
    VGroup::destory();
}

void TaskDetailMiddle::viewDetail() {
    // The feed needs the strip's maxSid, so nothing opens before the strip exists, nor for a task
    // that nobody has joined.
    if (data()["joinNum"].toInt() == 0 || !partners_) return;
    line::TaskTrends::open(*this, partners_->maxSid(), data()["task_id"].toInt(),
                           data()["cycle_daysnum"].toInt());
}

void TaskDetailMiddle::addBackControl() {
    auto& strip = create<UIComponent>();
    // Without a background of its own, so that a tap beside the picture reaches the scrolled page below.
    strip.setArgs({prop::width = width(), prop::height = scaled(120), prop::background = false});
    strip.refresh();
    Image& picture = Tool::createImage2("images/task/back.png", scaled(100), scaled(100), scaled(10),
                                        scaled(10), {}, &strip);
    picture.setClick([this] {
        if (Ref<Application> stack = application()) stack->back();
    });
    addChildToSuper(strip);
}

void TaskDetailMiddle::addPlayButton() {
    auto& band = build<UIComponent>({prop::width = width(), prop::height = scaled(125),
                                     prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
    // A record without a state counts as not playable, just like a finished one: the button turns
    // grey, takes no mouse input and gets no click handler.
    const bool playable = data().has("state") && !isFinished(data());
    Label& button =
        Tool::createLabel("马上去玩吧", width() - scaled(40), scaled(75), scaled(20), scaled(25),
                          {prop::background = true, prop::backgroundAlpha = 1,
                           prop::backgroundColor = playable ? Theme::systemColor : kDisabledButton,
                           prop::fontColor = palette::white, prop::horizontalAlign = HAlign::Center,
                           prop::fontSize = Theme::fontSize_big, prop::cornerRadius = Theme::cornerRadius,
                           prop::mouseOverrideEffect = playable, prop::mouseOverAlpha = 0.7},
                          &band);
    if (!playable) {
        button.setMouseEnabled(false);
        return;
    }
    button.setClick([this] {
        if (Ref<Application> stack = application())
            stack->addPage(create<execute::TaskProcessRecord>(data()));
    });
}

void TaskDetailMiddle::addRewardLine() {
    const int growth = data()["growthValue"].toInt();
    const int coin = data()["coin"].toInt();
    // Without any reward both the label and the thin line under it are left out. With a growth of
    // 5 and no coins, the text names the growth alone.
    if (growth <= 0 && coin <= 0) return;
    QString text = markup::styled("任务奖励", {.color = palette::black});
    // The gaps are non-breaking spaces, because a run of ordinary ones may collapse in HTML text.
    if (growth > 0) text += markup::plain(QString(8, QChar(0x00A0)) + "成长值+" + QString::number(growth));
    if (coin > 0) text += markup::plain(QString(4, QChar(0x00A0)) + "金币+" + QString::number(coin));
    Tool::createLabel(
        text, width(), scaled(75), 0, 0,
        {prop::isHtmlText = true, prop::fontColor = Theme::systemColor, prop::background = true,
         prop::backgroundColor = palette::white, prop::backgroundAlpha = 1, prop::leftMargin = scaled(20)},
        this);
    addChild(Tool::createGapUI(kLine, width(), scaled(1)));
}

void TaskDetailMiddle::switchTab(const QString& label) {
    // A tap on the open tab stops here, so it does not send the request again.
    if (label == selectedTab_) return;
    // Set before the request goes out, since showPartners compares it with the partners' tab to
    // decide whether the strip may still be placed.
    selectedTab_ = label;
    if (label == guidanceTab) {
        takeOutBlock(partners_.get());
        placeBlock(*guidance_);
        return;
    }
    // The place below the menu stays empty from here until the reply comes.
    takeOutBlock(guidance_.get());
    // The strip is made once and kept, while its entries are requested anew on each switch to this
    // tab.
    if (!partners_) {
        partners_ = create<record::TaskExecuteDetail>();
        partners_->setSize(width(), scaled(400));
        partners_->setData(data());
        partners_->setClick([this] { viewDetail(); });
    }
    TaskService::getPartnerDiarys(data()["task_id"].toInt(),
                                  guard(this, [this](const Value& reply) { showPartners(reply); }));
}

void TaskDetailMiddle::showPartners(const Value& reply) {
    partners_->dataprovider = ArrayList(reply);
    partners_->refresh();
    // A reply that comes after the parent went back to the guidance waits for the next switch.
    if (selectedTab_ == partnersTab) placeBlock(*partners_);
}

void TaskDetailMiddle::placeBlock(UIComponent& block) {
    // Quick switching can leave two replies under way. The second one finds the strip already in
    // place, and inserting it again is skipped.
    if (block.parent()) return;
    // The menu's position depends on what was built above it. Without the play button the banner
    // is child 0, the gap 1 and the menu 2, so the block becomes child 3.
    addChildAt(block, getChildIndex(*menu_) + 1);
}

void TaskDetailMiddle::takeOutBlock(UIComponent* block) {
    // The strip can exist without being a child, while its first reply is still awaited, so being
    // non-null is not enough to remove it.
    if (block && contains(*block)) removeChild(*block);
}

}  // namespace yumo::task::details
