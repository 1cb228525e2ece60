#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Label;
}

namespace yumo::task::record {

/// The strip of partners of a task: how many babies joined, the portraits of recent ones, and the first five
/// completions. Its `data` is the task record; `dataprovider` the reply of `getPartnerDiarys`.
class TaskExecuteDetail : public UIComponent {
public:
    /// The lines of completions that the strip shows at most.
    static constexpr int kMostLines = 5;

    TaskExecuteDetail();

    ArrayList dataprovider;

    void refresh() override;
    /// The execution number of the latest partner record; 0 before there is one.
    int maxSid() const { return maxSid_; }
    /// How many portraits fit between the header and the arrow.
    int avatarCapacity() const { return avatarCapacity_; }

private:
    double addHeader(int joinNum);
    void addLine(const Value& diary, int index, double top);

    int maxSid_ = 0;
    int avatarCapacity_ = 0;
    Ref<Label> header_;
};

/// A partner's completion, as the strip writes it: the name, "在", the date and the execution number.
QString partnerLine(const Value& diary);

}  // namespace yumo::task::record
