#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace yumo::task::record {

/// The entries of a trait's dictionary {label, value}, each with the number of executions that chose it in
/// `times` (absent for none).
ArrayList traitHistogram(const Value& diarys, const QString& key, const QString& dictionary);
/// The bar's share in whole percent of `totalTimes`; 0 without executions.
int traitPercent(int times, int totalTimes);

/// The pop-up histogram of one trait over all executions of a task.
class TaskCharacterDetail : public VGroup {
public:
    TaskCharacterDetail();

    QString lab1, lab2;
    int totalTimes = 1;
    ArrayList dataProvider;
    double maxtimesScaleValue = scaled(240);

    void refresh() override;

private:
    void addHeader();
    void addRow(const Value& entry);
};

}  // namespace yumo::task::record
