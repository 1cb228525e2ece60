#pragma once

#include <functional>

#include "app/app_types.h"
#include "framework/component/container.h"

namespace kelo {
class Label;
class NumberChoser;
}  // namespace kelo

namespace yumo::task::list {

/// The age texts of the filter: "1岁2月", "1岁", "5月", or two of them joined by "~".
namespace age {
inline constexpr const char* range = "区间筛选";
inline constexpr const char* oldest = "6~7岁";
/// The groups of the left column, in order.
QStringList groups();
/// (group, month) of a single age text: "1岁2月" gives ("1岁", "2月"), "5月" gives ("0岁", "5月").
std::pair<QString, QString> split(const QString& text);
/// What confirming a group and a month gives.
QString join(const QString& group, const QString& month);
/// The whole years before "岁", 0 without.
int years(const QString& text);
}  // namespace age

/// The left column of age groups.
class AgeList : public UIComponent {
public:
    AgeList();

    void refresh() override;
    using UIComponent::getValue;
    using UIComponent::setValue;
    void setValue(const Value& group) override;
    Value getValue() const override { return item_; }
    std::function<void(const QString&)> clickComplete;

private:
    void itemClick(const QString& label);
    void showChosen();

    QString item_;
};

/// The month buttons of one year, above the confirm button.
class MonthOrAge : public UIComponent {
public:
    MonthOrAge();

    void refresh() override;
    using UIComponent::getValue;
    using UIComponent::setValue;
    void setValue(const Value& month) override { selectedAge_ = month.toString(); }
    Value getValue() const override { return selectedAge_; }

    QStringList dataProvider;
    std::function<void()> confirm;

private:
    void choose(const QString& month);

    QString selectedAge_;
};

/// The range picker: a start and an end age, each picked with the number wheels.
class AgePeriodsSelect : public UIComponent {
public:
    static constexpr const char* youngest = "0岁";
    static constexpr const char* oldest = "10岁";

    AgePeriodsSelect();

    void refresh() override;
    using UIComponent::getValue;
    using UIComponent::setValue;
    /// Empty for the full range.
    Value getValue() const override;
    void setValue(const Value& range) override;

    const QString& startAge() const { return startAge_; }
    const QString& endAge() const { return endAge_; }
    /// Whether a picked start or end is taken, by the other end.
    bool acceptsStart(const QString& picked) const;
    bool acceptsEnd(const QString& picked) const;
    void pick(bool start, const QString& picked);

    std::function<void()> confirm;

private:
    void openPicker(bool start);

    QString startAge_ = youngest;
    QString endAge_ = oldest;
    Ref<Label> startLabel_, endLabel_;
};

/// The age filter of the task list: groups on the left, month buttons or the range picker on the right, and a
/// confirm button that hands back an age text.
class AgeSelect : public Container {
public:
    AgeSelect();

    using Container::getValue;
    using Container::setValue;
    /// The task list's current age text; the empty text is ignored.
    void setValue(const Value& text) override;
    Value getValue() const override { return value_; }
    bool complex() const override { return false; }
    void refresh() override;

    const QString& currentleftValue() const { return currentleftValue_; }
    const QString& currentRightValue() const { return currentRightValue_; }
    /// Called with the confirmed text.
    std::function<void(const QString&)> confirmComplete;

private:
    void createRightUI();
    void leftClickComplete(const QString& label);
    void confirm();

    Ref<AgeList> ageList_;
    Ref<UIComponent> rightUI_;
    QString currentleftValue_;
    QString currentRightValue_;
    QString value_;
};

}  // namespace yumo::task::list
