/*
 * Turns a type and the server's judgement of a measurement into the texts that the pages show. The
 * functions keep no changing state, so the panel, the history and the page can call them in any
 * order.
 */
#include "app/health/heightweight/height_weight_rules.h"

#include <algorithm>

#include "framework/tools/math_util.h"

namespace yumo::health {
namespace {

constexpr int kWeight = 1;

}  // namespace

Quantity quantityOf(const QString& title) {
    return title == "体重" ? Quantity{kWeight, "公斤"} : Quantity{0, "厘米"};
}

QString oneDecimal(const Value& number) {
    return MathUtil::ToFixed(number, 1);
}

QString rangeText(double startValue, double endValue) {
    // A zero start is handled first, so two zeros give an empty text and not "大于0".
    if (startValue == 0) return endValue > 0 ? "小于" + oneDecimal(endValue) : QString();
    if (endValue > 0) return oneDecimal(startValue) + "~" + oneDecimal(endValue);
    return "大于" + oneDecimal(startValue);
}

QString adviceText(int type, int result) {
    static const QStringList height{"宝宝身高低于同龄人，注意营养均衡！", "宝宝身高正常，继续保持哦！",
                                    "宝宝比同龄人高，不错哦！"};
    static const QStringList weight{"宝宝偏瘦，多摄入高蛋白食物！", "宝宝体重正常，继续保持哦！",
                                    "宝宝体重偏重，注意饮食均衡，少吃零食！"};
    if (result <= kNoStandard) return {};
    const QStringList& advice = type == kWeight ? weight : height;
    // Adding 1 turns -1, 0 and 1 into indexes 0, 1 and 2. A result of 3 is first cut to 1, and -2
    // or less has already returned, so the index stays in the list.
    return advice[std::min(result, static_cast<int>(kAbove)) + 1];
}

QString stateText(int type, int result) {
    switch (result) {
        case kNoStandard: return "----";
        case kBelow: return type == kWeight ? "偏瘦" : "偏矮";
        case kWithin: return "正常";
        // A result above 1 also ends here, in line with the cap in `adviceText`.
        default: return type == kWeight ? "偏胖" : "偏高";
    }
}

}  // namespace yumo::health
