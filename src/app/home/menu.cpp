/*
 * Lays out the parenting entries as a grid and answers a tap with a card in the pop-up layer. The
 * entry's label travels in the cell's data and decides the card's text, remark and button action.
 * The card is filled, built and centred here before it is handed to the pop-up.
 */
#include "app/home/menu.h"

#include "app/home/menu_detail.h"
#include "app/home/menu_item.h"
#include "app/home/parenting_texts.h"
#include "app/open_page.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/system/entry.h"
#include "framework/system/pop_up.h"
#include "platform/device/host.h"

namespace yumo::home {
namespace {

using user::UserService;

constexpr Color kLineColor = 0xE6E6E6;
// Two thirds for the card leaves a sixth on either side, which is where viewDetail places it. The
// two values must change together.
constexpr double kCardShare = 2.0 / 3;

namespace entry {
// These labels are more than captions: viewDetail compares them to choose a card, and cardText
// uses them as keys into the text file. A changed label must be changed in that file too.
inline constexpr const char* tools = "育儿工具";
inline constexpr const char* newParents = "初为父母";
inline constexpr const char* knowBaby = "认识宝贝";
inline constexpr const char* diary = "点滴有记";
}  // namespace entry

Array entries() {
    return {
        Record{{"label", entry::tools}, {"label2", "专利神器因你而生"}, {"icon", "images/home/yegj.png"}},
        Record{{"label", entry::newParents}, {"label2", "阶段性育儿计划"}, {"icon", "images/home/cwfm.png"}},
        Record{{"label", entry::knowBaby}, {"label2", "个性天赋大发现"}, {"icon", "images/home/rsbb.png"}},
        Record{{"label", entry::diary}, {"label2", "成长点滴"}, {"icon", "images/home/ddyj.png"}}};
}

}  // namespace

Menu::Menu() : arr2(ageBands()) {
    setBorderColor(kLineColor);
}

void Menu::refresh() {
    // The cells take their size from the menu when they are first built, so the menu must be sized
    // before its first refresh.
    if (cells_.empty()) addCells();
    drawSkin();
}

void Menu::addCells() {
    // One line's width is left between the columns; in height, one between the rows and one at the
    // bottom. At 720 by 200 and a scale of 1, cells are 359.5 by 99, the second row starts at 100
    // and ends at 199.
    const double cellWidth = (width() - scaled(1)) / 2;
    const double cellHeight = (height() - scaled(2)) / 2;
    int index = 0;
    for (const Value& item : entries()) {
        auto& cell = create<MenuItem>();
        cell.setSize(cellWidth, cellHeight);
        // The index runs row by row: entry 2 falls in column 0 of row 1.
        const int column = index % 2;
        const int row = index / 2;
        cell.moveTo(column * (cellWidth + scaled(1)), row * (cellHeight + scaled(1)));
        cell.setData(item);
        // The cells have no visible background, so the menu's own skin shows through.
        cell.setBackgroundAlpha(0);
        cell.setClick([this](UIComponent& tapped) { viewDetail(tapped); });
        cells_.emplace_back(attach(cell));
        ++index;
    }
}

void Menu::_drawSkin(const SkinColors& colors) {
    UIComponent::_drawSkin(colors);
    const double line = scaled(1);
    graphics()
        .clearStroke()
        .setFill({borderColor()})
        .drawRect({0, height() / 2 + line - line / 2, width(), line})
        .drawRect({width() / 2 + line - line / 2, 0, line, height()})
        .drawRect({0, height() - line, width(), line});
}

QString Menu::getContent() const {
    return ageBandText(arr2, UserService::currentBabyMonthAge());
}

void Menu::viewDetail(UIComponent& cell) {
    const QString label = cell.data()["label"].toString();
    auto& card = create<MenuDetail>();
    card.setWidth(width() * kCardShare);
    card.setTitle(label);

    // The card lives in the pop-up layer, not under the menu, so its button may be pressed after
    // the menu is gone. The actions hold a weak reference and test it.
    const Weak<Menu> menu(this);
    if (label == entry::tools) {
        card.setData(Record{{"content", cardText(label)},
                            {"analysis", companionshipLine(UserService::currentBaby(), platform::now())},
                            {"buttonLabel", "我知道了"}});
        // This card gets no button action, so its button merely closes it and a separate close
        // button would do the same.
        card.setNeedCloseButton(false);
    } else if (label == entry::newParents) {
        card.setData(Record{{"content", getContent()},
                            {"analysis", "我们为您的宝贝准备了本阶段的任务，完成任务会成长得更棒！"},
                            {"buttonLabel", "马上执行"}});
        card.setButtonClick([menu] {
            if (menu) pages::push(*menu, pages::taskList);
        });
    } else if (label == entry::knowBaby) {
        card.setData(Record{{"content", cardText(label)},
                            {"analysis", "目前发现，宝贝更喜欢和妈妈在一起，独立性强！"},
                            {"buttonLabel", "发现成长"}});
        card.setButtonClick([menu] {
            if (menu) pages::push(*menu, pages::growthAnalysis);
        });
    } else {
        // Reached by the diary entry, and by a label that matches none of the others.
        card.setData(Record{{"content", cardText(label)},
                            {"analysis", "在全家人的呵护下，宝贝快乐地成长！"},
                            {"buttonLabel", "成长时光"}});
        card.setButtonClick([] { Tool::show("回忆"); });
    }

    // Built here, to be placed by its height; the pop-up's own refresh then finds it built.
    card.refresh();
    const Entry& screen = Entry::current();
    // On a screen 720 wide, a card of 480 starts at 120 and leaves 120 at its right, provided the
    // menu spans the screen. The height is known only after the refresh above.
    card.moveTo(screen.width() / 6, (screen.height() - card.height()) / 2);
    PopUp::show(card);
}

}  // namespace yumo::home
