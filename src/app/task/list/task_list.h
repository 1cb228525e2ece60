#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"
#include "framework/component/text_input.h"
#include "framework/component/v_group.h"

namespace kelo {
class FormItem;
class TextInput;
}  // namespace kelo

namespace yumo {
class Failure;
}

namespace yumo::task::list {

/// The task list "亲子游戏" under its filter bar of category and age, paged by pulling.
class MyTask : public VGroup {
public:
    /// The labels that stand for no filter.
    static constexpr const char* anyType = "分类";
    static constexpr const char* anyState = "状态";
    static constexpr const char* anyAge = "适合年龄";

    MyTask();

    /// The live list, or null.
    static MyTask* current();
    /// After an execution: every card of the record's task instance shows it anew.
    static void updateTask(const Value& task);

    void refresh() override;
    void destory() override;
    /// The pull down and the pull up.
    void reload();
    void loadMore();
    /// Shows `dataProvider` in place of every card.
    void refreshTaskList();
    /// The filter as an age text, such as "1岁~3岁"; empty without bounds.
    QString getAgeText() const;
    /// A white row of the filter's choices.
    static FormItem& createFormItem(const QString& label, const Value& data, const Handler& click);

    const ArrayList& dataProvider() const { return dataProvider_; }
    const QString& currentType() const { return currentType_; }
    int currentStartAge() const { return currentStartAge_; }
    int currentEndAge() const { return currentEndAge_; }
    TextInput& typeUI() const { return *typeUI_; }
    TextInput& ageUI() const { return *ageUI_; }
    const QString& typeLabel() const { return typeLabel_; }
    const QString& ageLabel() const { return ageLabel_; }

private:
    struct Filter {
        QString type;
        QString state;
        int startAge = -1;
        int endAge = -1;
        bool operator==(const Filter&) const = default;
    };

    void addFilterBar();
    void createTaskItem(const Value& task, bool needGap);
    void addGap();
    void createTip();
    void showFailure();
    void removePlaceholder();
    void selectorClick(TextInput& selector);
    void showLook(TextInput& selector, bool open);
    void openChoiceList(TextInput& selector, const QString& anyLabel, const Array& items);
    void openAgeSelect();
    void ageConfirmed(const QString& value);
    void query();
    Filter filterOfLabels() const;
    bool isAgeSelectOnTop() const;
    bool isDefaultQuery(int startAge, int endAge) const;

    QString& labelOf(const TextInput& selector);

    Ref<TextInput> typeUI_, ageUI_;
    /// The filter bar shows no state selector, so this stays null.
    Ref<TextInput> stateUI_;
    /// The selectors' labels, which their markup hides.
    QString typeLabel_ = anyType;
    QString stateLabel_ = anyState;
    QString ageLabel_;
    Ref<UIComponent> filterBar_;
    ArrayList dataProvider_;
    QString currentType_, currentState_;
    int currentStartAge_ = -1;
    int currentEndAge_ = -1;
};

/// The page of the task list. Its back button also takes the age filter away when that is open.
class TaskList : public Page {
    KELO_CLASS

public:
    TaskList();

    void refresh() override;
    MyTask* mytask() const { return mytask_.get(); }

private:
    Ref<MyTask> mytask_;
};

}  // namespace yumo::task::list
