#pragma once

#include <functional>

#include "app/app_types.h"
#include "framework/component/ui_component.h"

// Pages of other packages that a screen opens by their class path, so that it need not know them. While a
// class is not registered, nothing opens.
namespace yumo::pages {

inline constexpr const char* taskList = "kelo.yumo.task.list.TaskList";
inline constexpr const char* growTask = "kelo.yumo.task.GrowTask";
inline constexpr const char* growthAnalysis = "kelo.yumo.analysis.GrowthAnalysis";
inline constexpr const char* eventDetail = "kelo.yumo.event.EventDetail";
inline constexpr const char* writeDiary = "kelo.yumo.diary.WriteDiary";
inline constexpr const char* courseTablePage = "kelo.yumo.course.CourseTablePage";
inline constexpr const char* healths = "kelo.yumo.health.Healths";
inline constexpr const char* taskDetail = "kelo.yumo.task.details.TaskDetail";
inline constexpr const char* recordDetail = "kelo.yumo.task.record.RecordDetail";
inline constexpr const char* illDetail = "kelo.yumo.health.illcase.IllDetail";

/// A new component of the class, or null.
Ref<UIComponent> make(const QString& classPath);
/// Makes the page, lets `setUp` prepare it, and pushes it onto the stack that holds `from`. Answers whether
/// there was such a page.
bool push(UIComponent& from, const QString& classPath, const std::function<void(UIComponent&)>& setUp = {});

}  // namespace yumo::pages
