#pragma once

#include "app/app_types.h"
#include "app/course/summary_row.h"

namespace yumo::course::detail {

/// A summary row of a teacher or an organisation: picture, name, stars with the score, and the start of the
/// introduction; a tap opens the page behind it.
class Profile : public SummaryRow {
    KELO_CLASS

public:
    Profile();

private:
    void addTexts(double textX) override;
};

}  // namespace yumo::course::detail
