#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::memory {

/// The full record of a timeline entry, as a column: a written diary here; the subclasses show executions and
/// class records from the same blocks. Each block is placed at a given top and answers its bottom.
class MemoryDetail : public UIComponent {
public:
    MemoryDetail();

    void refresh() override;

protected:
    /// The elements after the head.
    virtual double createBody(double top);

    double createTop(double top);
    double createContentImageViewer(double top);
    double createLocation(double top, const QString& text);
    /// The two counts, flush right.
    double createCommentAndPraiseIcon(double top);
    double createCommentList(double top);
    double createTaskInfo(double top);
    /// The mood at the left and the counts at the right, on one row.
    double createMoodAndCounts(double top);
    double createMood(double top);
    /// Each of these answers where its element ends, but the separator, which answers where it lies.
    double createGapUI(double top);
    double createCourseInfo(double top);
    /// "org_name(org_location)".
    QString organisationText() const;
    /// The height follows the last element.
    void layout(double bottom);
};

/// A task execution: which execution and how it went, the text and photos, the mood.
class TaskMemoryDetail : public MemoryDetail {
protected:
    double createBody(double top) override;
};

/// A homework execution, which also names its class.
class WorkMemoryDetail : public TaskMemoryDetail {
protected:
    double createBody(double top) override;
};

/// A class record: the assessment rows, the class, the text.
class ClassMemoryDetail : public MemoryDetail {
protected:
    double createBody(double top) override;

private:
    double createResultRows(double top);
};

/// "周三09:05~10:30"; a missing start leaves out the weekday and the first time, a missing end the rest.
QString classTimeText(const Value& record);
/// "第❸次：" and the result; plain digits where there is no circled number.
QString taskInfoText(const Value& record);

}  // namespace yumo::memory
