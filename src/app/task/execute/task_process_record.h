#pragma once

#include "app/app_types.h"
#include "framework/component/check_box.h"
#include "framework/component/media_table.h"
#include "framework/component/page.h"
#include "framework/component/text_input.h"

namespace yumo::task::execute {

/// The text box's prompt, which counts as no text.
inline constexpr const char* kPrompt = "说点什么吧";

/// Step 1 of recording an execution: a text, photos and whether the record is public. It opens step 2 with
/// the values, collected in a new `ExecutionInput`.
class TaskProcessRecord : public Page {
public:
    explicit TaskProcessRecord(const Value& task);

    void refresh() override;
    /// Checks the values and opens step 2.
    void next();

    /// The check of the page button: empty when step 2 may open, else the alert.
    static QString missingInput(bool isPublic, const QString& text, const QString& files);

    TextInput& content() const { return *content_; }
    MediaTable& mediaTable() const { return *mediaTable_; }
    CheckBox& isPublicCheck() const { return *isPublicCheck_; }

private:
    void build();

    Ref<TextInput> content_;
    Ref<MediaTable> mediaTable_;
    Ref<CheckBox> isPublicCheck_;
};

}  // namespace yumo::task::execute
