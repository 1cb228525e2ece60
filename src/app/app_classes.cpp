#include "app/app_classes.h"

#include "app/analysis/growth_analysis.h"
#include "app/index/index.h"
#include "app/rteditor/rt_editor_viewer.h"
#include "framework/reflect/reflect.h"

namespace yumo {

void registerAppClasses() {
    Reflect::add<analysis::GrowthAnalysis>();
    Reflect::add<index::Index>();
    Reflect::add<rteditor::RTEditorViewer>();
}

}  // namespace yumo
