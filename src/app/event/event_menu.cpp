#include "app/event/event_menu.h"

#include "app/palette.h"
#include "app/task/details/menu.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/table.h"

namespace yumo::event {
namespace {

using user::UserService;

constexpr double kHeaderHeight = 80;
constexpr double kCellHeight = 200;
constexpr double kPortraitSide = 100;
constexpr double kLineHeight = 40;

UIComponent& createCell(const Value& baby, double width) {
    auto& cell = create<UIComponent>();
    cell.setArgs({prop::width = width, prop::height = scaled(kCellHeight), prop::background = false});
    const double side = scaled(kPortraitSide);
    Tool::createPortrait(UserService::portraitOf(baby["portrait"]), side, (width - side) / 2, 0,
                         UserService::defaultBabyImage, &cell);
    Tool::createLabel(baby["bname"], width, scaled(kLineHeight), 0, side,
                      {prop::horizontalAlign = HAlign::Center, prop::leftMargin = 0, prop::rightMargin = 0},
                      &cell);
    Tool::createLabel(
        UserService::getAgeText(Tool::dateOf(baby["birthday"]), Tool::dateOf(baby["signup_date"])), width,
        scaled(kLineHeight), 0, side + scaled(kLineHeight),
        {prop::horizontalAlign = HAlign::Center, prop::fontSize = Theme::fontSize_small,
         prop::fontColor = palette::secondaryText, prop::leftMargin = 0, prop::rightMargin = 0},
        &cell);
    return cell;
}

}  // namespace

EventMenu::EventMenu() {
    setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1,
             prop::top = scaled(kHeaderHeight)});
}

void EventMenu::refresh() {
    VGroup::refresh();
    const ArrayList babies(joinBabys_);
    if (!header_) {
        header_ = create<task::details::Menu>();
        header_->setArgs({prop::width = width(), prop::height = scaled(kHeaderHeight)});
        header_->setFontColor(palette::secondaryText);
        addChildToSuper(*header_);
    }
    header_->dataProvider = {"报名成员（" + QString::number(babies.length()) + "）"};
    header_->refresh();
    clearChildren();
    if (!babies.isEmpty()) {
        auto& grid = create<Table>();
        const double cellWidth = displayAreaWidth() / 3;
        grid.setArgs({prop::width = displayAreaWidth(), prop::gridWidth = cellWidth,
                      prop::gridHeight = scaled(kCellHeight), prop::gridHGap = 0, prop::gridVGap = 0});
        grid.setOrientation(Orientation::Horizontal);
        grid.refresh();
        for (const Value& baby : babies) grid.addChild(createCell(baby, cellWidth));
        grid.toRealHealHeight();
        addChild(grid);
    }
    calculateWH();
    sizeChange(width(), realHeight());
}

}  // namespace yumo::event
