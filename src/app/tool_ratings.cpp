#include "app/course/stars.h"
#include "app/task/progress_bar.h"
#include "app/tool.h"

namespace yumo {
namespace {

constexpr double kInputStarSide = 30;

}  // namespace

course::Stars& Tool::createStars(Color backgroundColor, Color selectColor, double gap, double percent,
                                 bool required, const QString& validateTip, const Handler& itemClick) {
    auto& stars = create<course::Stars>();
    stars.setBorder(false);
    stars.setStarBorder(false);
    stars.setRequired(required);
    stars.setValidateTip(validateTip);
    stars.setBackgroundColor(backgroundColor);
    stars.setSelectColor(selectColor);
    stars.setPercent(percent);
    stars.setHeight(scaled(kInputStarSide));
    stars.setItemClick(itemClick);
    stars.setGap(gap);
    return stars;
}

course::Stars& Tool::createStars2(double width, double height, double x, double y, double gap, double percent,
                                  Color backgroundColor, double borderSize, Color borderColor) {
    auto& stars = create<course::Stars>();
    stars.setStarBorder(true);
    stars.setBackgroundColor(backgroundColor);
    stars.setBorderColor(borderColor);
    stars.setBorderSize(borderSize);
    stars.setPercent(percent);
    stars.setSize(width, height);
    stars.moveTo(x, y);
    stars.setGap(gap);
    stars.refresh();
    return stars;
}

task::ProgressBar& Tool::createProgressBar(double width, double height, double x, double y,
                                           Color backgroundColor, Color innerColor, double scale,
                                           double backgroundAlpha) {
    auto& bar = create<task::ProgressBar>();
    bar.setSize(width, height);
    bar.moveTo(x, y);
    bar.setBackgroundColor(backgroundColor);
    bar.setInnerColor(innerColor);
    bar.setScale(scale);
    bar.setBackgroundAlpha(backgroundAlpha);
    bar.refresh();
    return bar;
}

}  // namespace yumo
