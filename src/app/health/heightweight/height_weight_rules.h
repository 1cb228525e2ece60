#pragma once

#include <QString>

#include "app/app_types.h"

// What the height and weight pages make of the server's judgement. Heights have `type` 0, weights 1.
namespace yumo::health {

/// The `result` of a measurement.
enum Judgement { kNoStandard = -2, kBelow = -1, kWithin = 0, kAbove = 1 };

struct Quantity {
    int type = 0;
    QString unit;
};

/// "体重" is the weight; any other title is the height.
Quantity quantityOf(const QString& title);
/// One decimal, the half going up, without an all-zero fraction: 75, 75.5.
QString oneDecimal(const Value& number);
/// "小于84", "69~84", "大于45.5", or empty; 0 leaves an end open.
QString rangeText(double startValue, double endValue);
/// The advice for the judgement; empty where no standard applies. Judgements above the range read as 1.
QString adviceText(int type, int result);
/// The history's state: "----", "偏矮", "正常", "偏高" for heights.
QString stateText(int type, int result);

}  // namespace yumo::health
