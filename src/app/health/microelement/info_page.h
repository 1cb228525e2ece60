#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace yumo::health {

/// "记录": every past check as a table under the baby's age and the day.
class InfoPage : public Page {
public:
    explicit InfoPage(const Value& checks);

    const ArrayList& dataProvider() const { return dataProvider_; }

    void refresh() override;

private:
    ArrayList dataProvider_;
    bool built_ = false;
};

}  // namespace yumo::health
