/*
 * Hands page classes to `Reflect` by type, one `add` call each, so that they can be found by class
 * path. The call has to come before the first such lookup. A further page needs its header
 * included above and its own line in the function.
 */
#include "app/app_classes.h"

#include "app/analysis/growth_analysis.h"
#include "app/course/course_table_page.h"
#include "app/course/course_task_page.h"
#include "app/diary/write_diary.h"
#include "app/event/event_detail.h"
#include "app/health/healths.h"
#include "app/health/heightweight/height_weight.h"
#include "app/health/illcase/ill_cases.h"
#include "app/health/illcase/ill_detail.h"
#include "app/health/microelement/element_page.h"
#include "app/index/index.h"
#include "app/memory/top.h"
#include "app/rteditor/rt_editor_viewer.h"
#include "app/task/details/task_detail.h"
#include "app/task/grow_task.h"
#include "app/task/list/task_list.h"
#include "app/task/record/record_detail.h"
#include "framework/reflect/reflect.h"

namespace yumo {

void registerAppClasses() {
    // The class is named as a template argument, not as a string, so a renamed or removed page
    // stops the build here instead of failing when somebody tries to open it.
    Reflect::add<analysis::GrowthAnalysis>();
    // Nothing in the app opens these two; they are reached by class path alone.
    Reflect::add<course::CourseTablePage>();
    Reflect::add<course::CourseTaskPage>();
    Reflect::add<diary::WriteDiary>();
    Reflect::add<event::EventDetail>();
    Reflect::add<health::Healths>();
    Reflect::add<health::HeightWeight>();
    Reflect::add<health::IllCases>();
    Reflect::add<health::IllDetail>();
    Reflect::add<health::ElementPage>();
    Reflect::add<index::Index>();
    Reflect::add<memory::Top>();
    Reflect::add<rteditor::RTEditorViewer>();
    Reflect::add<task::GrowTask>();
    Reflect::add<task::details::TaskDetail>();
    Reflect::add<task::record::RecordDetail>();
    Reflect::add<task::list::TaskList>();
}

}  // namespace yumo
