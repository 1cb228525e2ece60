#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace yumo::course::finishedcoursedetail {

/// The page "宝贝表现" of a class that has begun; its bottom bar leads to the class's homework and to the
/// evaluation of its teacher and organisation.
class Detail : public Page {
    KELO_CLASS

public:
    Detail();

    /// The reply of the class's facts and tasks.
    const Value& dataProvider() const { return dataProvider_; }
    void setDataProvider(const Value& reply) { dataProvider_ = reply; }

    void refresh() override;
    void btClick(const UIComponent& button);

private:
    /// The class's facts and its first task; empty records where the reply lacks them.
    Value info() const;
    Value firstTask() const;
    void evaluate();
    void viewHomework();

    Value dataProvider_;
};

}  // namespace yumo::course::finishedcoursedetail
