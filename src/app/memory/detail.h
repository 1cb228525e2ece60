#pragma once

#include "app/app_types.h"
#include "app/memory/memory_detail.h"
#include "framework/component/page.h"

namespace kelo {
class VGroup;
}

namespace yumo::memory {

/// The page "详情" of a timeline entry. It asks for the full record and shows the view that its `tag` calls
/// for; an execution also leads to its task.
class Detail : public Page {
public:
    /// `entry` is the timeline's record.
    explicit Detail(const Value& entry);

    void refresh() override;
    /// The view for the current `data`.
    MemoryDetail& createMemoryDetail();
    /// The detail view, once the record has come.
    MemoryDetail* view() const { return view_.get(); }

private:
    void showRecord(const Value& record);
    void openTask();

    Ref<VGroup> column_;
    Ref<MemoryDetail> view_;
    bool hasRecord_ = false;
};

}  // namespace yumo::memory
