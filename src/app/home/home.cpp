/*
 * Stacks the home tab's parts once, on the first refresh, and afterwards only rewrites their
 * contents. The counter texts come from the current baby held by UserService, while the banner's
 * events arrive later through a callback. Static methods let other screens update the live body
 * through a weak reference. The task block is created from its class path and driven by method
 * names, so this code does not depend on its type.
 */
#include "app/home/home.h"

#include <algorithm>

#include "app/event/event_service.h"
#include "app/event/event_texts.h"
#include "app/home/menu.h"
#include "app/markup.h"
#include "app/open_page.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/images_viewer.h"
#include "framework/component/text.h"
#include "framework/reflect/class_info.h"

namespace yumo::home {
namespace {

using user::UserService;

constexpr double kMenuHeight = 200;
constexpr double kGapHeight = 20;
constexpr Color kGapColor = 0xF6F6F6;
constexpr double kCountersHeight = 175;
constexpr Color kCountersLine = 0xE6E6E6;
constexpr double kCountersInset = 30;
constexpr double kNameTop = 20;
constexpr double kNameHeight = 60;
// The name row ends at 20 + 60 = 80, where the columns begin; they end at 80 + 85 = 165, within
// the block's 175 and clear of the line along its bottom.
constexpr double kColumnTop = 80;
constexpr double kColumnWidth = 240;
constexpr double kColumnHeight = 85;

// Being weak, this does not keep a closed body alive. Each constructor overwrites it, so the
// newest body wins.
Weak<Home> latest;

// Enlarges only the number: 12 becomes "12" inside a font tag of the big size, and a unit appended
// by the caller keeps the label's own size. The result needs a label with HTML text on.
QString bigNumber(int number) {
    return QString("<font size='%1'>%2</font>").arg(Theme::fontSize_big).arg(number);
}

QString captioned(const QString& caption, const QString& value) {
    return "<font color='#999999'>" + caption + "</font><br/>" + value;
}

/// The white block of the counters, with a line along its bottom; a tap opens the growth analysis.
class Counters : public UIComponent {
protected:
    // The base skin is drawn first, so that its background does not cover the line.
    void _drawSkin(const SkinColors& colors) override {
        UIComponent::_drawSkin(colors);
        graphics()
            .clearStroke()
            .setFill({kCountersLine})
            .drawRect({0, height() - scaled(1), width(), scaled(1)});
    }
};

}  // namespace

Home::Home() {
    latest = this;
    setVerticalScrollEnabled(true);
    setScrollRefresh([this](Home&, bool pulledDown) { scrollRefresh(pulledDown); });
}

Home* Home::current() {
    return latest.isAlive() ? latest.get() : nullptr;
}

// The height and weight entries open the same class and differ only in label and icon.
ArrayList Home::menus() {
    const auto entry = [](const char* label, const char* icon, const char* classPath) {
        return Record{{"label", label}, {"icon", icon}, {"classPath", classPath}};
    };
    return ArrayList(
        Array{entry("身高", "images/home/height.png", "kelo.yumo.health.heightweight.HeightWeight"),
              entry("体重", "images/home/weight.png", "kelo.yumo.health.heightweight.HeightWeight"),
              entry("微量元素", "images/home/microelement.png", "kelo.yumo.health.microelement.ElementPage"),
              entry("电子病历", "images/home/illcase.png", "kelo.yumo.health.illcase.IllCases"),
              entry("课程表", "images/home/course.png", pages::courseTablePage),
              entry("作业", "images/home/work.png", "kelo.yumo.course.CourseTaskPage"),
              entry("成长趋势", "images/home/growanalysis.png", pages::growthAnalysis)});
}

void Home::refreshTaskInfo() {
    // A body that has not been refreshed yet has no counters; its first refresh will read the
    // current baby anyway.
    if (Home* home = current(); home && home->counters_) home->refreshMiddleUI();
}

void Home::refreshBabyName() {
    Home* home = current();
    if (!home || !home->counters_) return;
    if (UIComponent* name = home->counters_->getComponent("babyName")) {
        name->setValue(UserService::currentBaby()["bname"].toString() + "，至今已完成任务");
    }
    // The name's width is fitted again after the new text is set, and the task block is told to
    // renew its title, since it is a separate component.
    home->fitNameBesideCount();
    home->callTaskBlock("refreshTitle");
}

void Home::refresh() {
    VGroup::refresh();
    // Each part is tested before it is built, because refresh runs repeatedly. The order of these
    // calls is the order from top to bottom in the group.
    if (!banner_) addBanner();
    if (!menu_) addMenu();
    // The gap, the counters and the task block share one test. A task block that could not be made
    // is therefore not tried again by this body.
    if (!counters_) {
        addChild(Tool::createGapUI(kGapColor, width(), scaled(kGapHeight)));
        addCounters();
        addTaskBlock();
    }
    refreshMiddleUI();
    // The events are requested on every refresh. The guard ties the callback to this body, which
    // may be gone when the answer comes; on failure the banner keeps what it shows.
    event::EventService::getSixEvent(guard(this, [this](const Value& events) { showEvents(events); }), [] {});
}

void Home::destory() {
    VGroup::destory();
    // Only this body's own hooks go; a newer one keeps its own.
    if (latest.get() == this) latest = nullptr;
}

void Home::addBanner() {
    auto& banner = create<ImagesViewer>(true);
    // The banner is twice as wide as high: 720 wide gives 360 high.
    banner.setArgs({prop::width = width(), prop::height = width() / 2, prop::background = false});
    banner.setNeedCircle(true);
    banner.setImageField("ico");
    banner.setImageClick([this](ImagesViewer& viewer, Image& picture) { viewEvent(viewer, picture); });
    banner_ = attach(banner);
}

void Home::addMenu() {
    auto& menu = create<Menu>();
    menu.setSize(width(), scaled(kMenuHeight));
    menu_ = attach(menu);
}

void Home::addCounters() {
    auto& counters = create<Counters>();
    counters.setArgs({prop::width = width(), prop::height = scaled(kCountersHeight),
                      prop::backgroundColor = palette::white, prop::complex = true,
                      prop::click = [this] { pages::push(*this, pages::growthAnalysis); }});
    counters.refresh();
    const double inset = scaled(kCountersInset);
    // With a width of 720 and a scale of 1, the inner width is 660: the name gets 440 from x = 30,
    // and the count 220 from x = 470, ending at the right inset, 690.
    const double inner = width() - 2 * inset;
    // The field names given here are the ones refreshMiddleUI looks up, and it uses the results
    // directly, so a renamed label must be renamed there too. HTML labels are multiline, to hold a
    // caption above its number; the plain one is the baby's name.
    const auto addLabel = [&](const char* field, double x, double y, double w, double h, HAlign align,
                              bool html) {
        Tool::createLabel(
            "", w, h, x, y,
            {prop::valueField = field, prop::isHtmlText = html, prop::multiline = html,
             prop::horizontalAlign = align, prop::fontSize = html ? Theme::fontSize : Theme::fontSize_big},
            &counters);
    };
    addLabel("babyName", inset, scaled(kNameTop), inner * 2 / 3, scaled(kNameHeight), HAlign::Left, false);
    addLabel("taskNums", inset + inner * 2 / 3, scaled(kNameTop), inner / 3, scaled(kNameHeight),
             HAlign::Right, true);
    const double column = scaled(kColumnWidth);
    const double columnTop = scaled(kColumnTop);
    const double height = scaled(kColumnHeight);
    addLabel("currentTaskNums", inset, columnTop, column, height, HAlign::Left, true);
    addLabel("currentMonthGrowthValue", (width() - column) / 2, columnTop, column, height, HAlign::Center,
             true);
    addLabel("growthValue", width() - inset - column, columnTop, column, height, HAlign::Right, true);
    counters_ = counters;
    addChild(counters);
}

void Home::addTaskBlock() {
    // The block comes from a class path and may be null, so everything that uses it tests it
    // first.
    taskBlock_ = pages::make(pages::growTask);
    if (!taskBlock_) return;
    taskBlock_->setArgs({prop::width = width(), prop::bottom = 0});
    attach(*taskBlock_);
}

void Home::refreshMiddleUI() {
    if (!counters_) return;
    const Value baby = UserService::currentBaby();
    const auto number = [&baby](const char* key) { return baby[key].toInt(); };
    // Without a current baby the greeting "HI" stands in for the name.
    const QString name = baby.isNull() ? "HI" : baby["bname"].toString();
    counters_->getComponent("babyName")->setValue(name + "，至今已完成任务");
    counters_->getComponent("taskNums")->setValue(bigNumber(number("taskNums")) + "<font>项</font>");
    counters_->getComponent("currentTaskNums")
        ->setValue(captioned("本阶段任务", bigNumber(number("currentTaskNums")) + "<font>项</font>"));
    counters_->getComponent("currentMonthGrowthValue")
        ->setValue(captioned("本月成长值", bigNumber(number("currentMonthGrowthValue"))));
    counters_->getComponent("growthValue")->setValue(captioned("成长值", bigNumber(number("growthValue"))));
    // This comes last, because the space left for the name depends on the width of the count text
    // just set.
    fitNameBesideCount();
}

void Home::fitNameBesideCount() {
    UIComponent* name = counters_->getComponent("babyName");
    const auto* count = dynamic_cast<Text*>(counters_->getComponent("taskNums"));
    if (!name || !count) return;
    // The count's own text margins keep the two apart.
    const double countLeft = count->x() + count->width() - count->textWidth();
    // A count text wider than the room would give a negative width, so zero is the floor.
    name->sizeChange(std::max(0.0, countLeft - name->x()), name->height());
}

void Home::scrollRefresh(bool pulledDown) {
    // Pulling down also rewrites the counters from the baby already held by UserService; pulling
    // up leaves them alone.
    if (pulledDown) {
        callTaskBlock("refreshTask");
        refreshMiddleUI();
    } else {
        callTaskBlock("reloadTask");
    }
}

void Home::callTaskBlock(const QString& method) {
    if (!taskBlock_) return;
    // The method is found by its string name, and a name the block does not have is passed over
    // silently. Renaming such a method therefore needs the strings here changed as well.
    if (const Function bound = taskBlock_->classInfo().bindMethod(method, *taskBlock_)) bound.call();
}

void Home::showEvents(const Value& events) {
    // A null answer leaves the current pictures in place.
    if (events.isNull()) return;
    banner_->setImages(events);
    banner_->refresh();
}

void Home::viewEvent(ImagesViewer& /*viewer*/, Image& picture) {
    const Value record = picture.data();
    event::updateButtonLab(record);
    pages::push(*this, pages::eventDetail, [&record](UIComponent& page) { page.setData(record); });
}

void Home::add() {
    pages::push(*this, pages::taskList);
}

void Home::viewMoreTask() {
    pages::push(*this, pages::taskList);
}

}  // namespace yumo::home
