#include "app/user/menu_rows.h"

#include "app/form_rows.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/icon.h"
#include "framework/tools/object_util.h"

namespace yumo::user::rows {
namespace {

constexpr double kInset = 30;
constexpr double kArrowWidth = 34;
constexpr double kIconPadding = 20;
constexpr Color kPressed = 0xDDDDDD;

}  // namespace

Args rowLook(double height, bool bottomLine, const Handler& click) {
    return {prop::height = scaled(height),
            prop::left = scaled(kInset),
            prop::right = scaled(kInset),
            prop::backgroundColor = palette::white,
            prop::bottomLine = bottomLine,
            prop::needColon = false,
            prop::labelWidth = 0,
            prop::fontSize = Theme::fontSize_big,
            prop::mouseOverrideEffect = true,
            prop::mouseOverColor = kPressed,
            prop::click = click};
}

Column::Column() : rows_(create<Form>()) {
    setArgs({prop::left = 0, prop::right = 0, prop::top = 0, prop::bottom = 0,
             prop::verticalScrollEnabled = true, prop::backgroundColor = Theme::systemBackgroundColor,
             prop::backgroundAlpha = 1});
    rows_->setArgs({prop::top = 0, prop::bottom = 0, prop::left = 0, prop::right = 0, prop::height = 0,
                    prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
}

void Column::refresh() {
    VGroup::refresh();
    if (rows_->parent()) return;
    rows_->setWidth(width());
    attach(*rows_);
}

void Column::fit() {
    rows_->toRealHealHeight();
}

RightPicture::RightPicture(const Value& source, double side) {
    setBackground(false);
    picture_ = Tool::createImage2(
        source, side, side, 0, 0,
        {prop::fillMode = FillMode::AdaptNoZoom, prop::horizontalAlign = HAlign::Right}, this);
}

void RightPicture::setValue(const Value& source) {
    picture_->setValue(source);
}

Value RightPicture::getValue() const {
    return picture_->getValue();
}

bool RightPicture::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    picture_->moveTo(width - picture_->width(), (height - picture_->height()) / 2);
    return true;
}

RowsPage::RowsPage(const QString& title) : column_(create<Column>()) {
    setTitle(title);
    setPageMiddle(*column_);
}

void RowsPage::refresh() {
    const bool isFirst = !pageMiddleUI();
    Page::refresh();
    if (!isFirst) return;
    addRows();
    column_->fit();
}

Form& RowsPage::rows() const {
    return column_->rows();
}

Image& createArrow() {
    return Tool::createImage2("images/arrow.png", scaled(kArrowWidth), scaled(kRowHeight), 0, 0, {}, nullptr);
}

FormItem& addMenuRow(Form& column, const QString& icon, const QString& caption, const Handler& click,
                     bool bottomLine) {
    Icon& entry =
        Tool::createIcon({prop::direction = IconDirection::Right, prop::icon = icon,
                          prop::iconPadding = scaled(kIconPadding), prop::leftMargin = scaled(kIconPadding),
                          prop::horizontalAlign = HAlign::Left, prop::fontSize = Theme::fontSize_big},
                         caption, 0, 0, false);
    Args look = rowLook(kMenuRowHeight, bottomLine, click);
    ObjectUtil::putAll(look, Args{prop::rightComponent = createArrow()});
    return forms::addRow(column, entry, look);
}

FormItem& addValueRow(Form& column, const QString& caption, UIComponent& value, const Handler& click,
                      bool bottomLine, bool arrow) {
    Args look = rowLook(kRowHeight, bottomLine, click);
    ObjectUtil::putAll(look, Args{prop::label = caption});
    if (arrow) ObjectUtil::putAll(look, Args{prop::rightComponent = createArrow()});
    return forms::addRow(column, value, look);
}

FormItem& addTextRow(Form& column, const QString& caption, const QString& text, const Handler& click,
                     bool bottomLine, bool arrow) {
    Label& value =
        Tool::createLabel(text, 0, 0, 0, 0,
                          {prop::horizontalAlign = HAlign::Right, prop::fontSize = Theme::fontSize_big,
                           prop::fontColor = palette::secondaryText},
                          nullptr);
    return addValueRow(column, caption, value, click, bottomLine, arrow);
}

void addGap(Form& column) {
    column.addChild(Tool::createGapUI(Theme::systemBackgroundColor, column.width(), scaled(kGapHeight)));
}

}  // namespace yumo::user::rows
