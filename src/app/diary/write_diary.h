#pragma once

#include "app/app_types.h"
#include "app/diary/write_diary_middle.h"
#include "framework/component/page.h"

namespace kelo {
class VGroup;
}

namespace yumo::diary {

/// The page "写日记". A saved diary earns growth, heads the memory timeline, and the memory tab shows.
class WriteDiary : public Page {
    KELO_CLASS

public:
    /// Where every diary is written, as the server expects it.
    static constexpr const char* kLocation = "湖北省武汉市江汉区";

    WriteDiary();

    WriteDiaryMiddle& body() const { return *body_; }
    void refresh() override;
    /// Checks the diary and saves it.
    void finish();

private:
    /// The first answer that is missing, in the order of the checks, as its message; empty when none is.
    QString missingAnswer(const Value& diary) const;
    void saved(const Value& diary);

    Ref<VGroup> column_;
    Ref<WriteDiaryMiddle> body_;
};

}  // namespace yumo::diary
