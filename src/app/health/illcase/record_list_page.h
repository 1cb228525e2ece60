#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace yumo::health {

/// One case or visit, its `data`, to read: the name and day, the photos and the medicines.
class RecordListPage : public Page {
public:
    explicit RecordListPage(const Value& record);

    void refresh() override;

private:
    bool built_ = false;
};

}  // namespace yumo::health
