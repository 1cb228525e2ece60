#pragma once

#include "app/app_types.h"
#include "app/course/summary_row.h"

namespace yumo::course::teacher {

/// One row of "宝贝老师": portrait, name with stars, organisation and the course in a pill.
class TeacherProfile : public SummaryRow {
    KELO_CLASS

public:
    TeacherProfile();

private:
    void addTexts(double textX) override;
};

}  // namespace yumo::course::teacher
