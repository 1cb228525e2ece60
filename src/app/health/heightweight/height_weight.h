#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace kelo {
class VGroup;
}

namespace yumo::health {

class HeightContent;
class HeightWeightChart;
class HeightWeightHistory;

/// The baby's heights, or with the title "体重" the weights: the latest with its range and advice, and the
/// judged history. Opened by its class path; the opener may set the title before the page shows.
class HeightWeight : public Page {
    KELO_CLASS

public:
    HeightWeight();

    /// The type and the unit follow from the title as it is now.
    void refresh() override;
    /// Puts a saved entry at the top of the history.
    void refreshHistory(const Value& entry);

private:
    void reload();

    Ref<VGroup> middle_;
    Ref<HeightContent> content_;
    Ref<HeightWeightHistory> history_;
    /// The page has no chart to show yet.
    Ref<HeightWeightChart> chart_;
};

}  // namespace yumo::health
