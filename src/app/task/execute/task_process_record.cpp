/*
 * Collects the text, photos and public flag of one execution and hands them to the page for the
 * traits. The widgets are built on the first refresh and kept after that, so later refreshes leave
 * the entries alone. The page button reads the widgets, runs the check and stops at an alert if
 * something is missing. Otherwise it opens the next page with the task and a new record of the
 * values.
 */
#include "app/task/execute/task_process_record.h"

#include "app/palette.h"
#include "app/task/details/icon_h_group.h"
#include "app/task/execute/task_character.h"
#include "app/task/task_texts.h"
#include "app/tool.h"
#include "framework/component/check_box.h"
#include "framework/component/media_table.h"
#include "framework/component/text_input.h"
#include "framework/component/v_group.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"

namespace yumo::task::execute {
namespace {

constexpr double kTextHeight = 280;
constexpr double kTextMargin = 40;

}  // namespace

TaskProcessRecord::TaskProcessRecord(const Value& task) {
    setData(task);
    setTitle("任务状态");
}

QString TaskProcessRecord::missingInput(bool isPublic, const QString& text, const QString& files) {
    if (!isPublic) return {};
    // The prompt counts as no text here. A public record needs both text and files: the bare
    // prompt without photos gives the first alert, "hi" without photos the second. A private
    // record has already passed, even when empty.
    const bool noText = text.isEmpty() || text == kPrompt;
    const bool noFiles = files.isEmpty();
    if (noText && noFiles) return "留下点什么吧！";
    if (noText || noFiles) return "有图片才可公开！";
    return {};
}

void TaskProcessRecord::refresh() {
    // `content_` doubles as the mark that the page has been built.
    if (!content_) build();
    Page::refresh();
}

void TaskProcessRecord::build() {
    auto& middle = create<VGroup>();
    middle.setArgs({prop::background = true, prop::backgroundColor = palette::white,
                    prop::backgroundAlpha = 1, prop::verticalScrollEnabled = false});
    middle.setWidth(scaled(720));
    middle.addChild(details::IconHGroup::createStepBar(1, scaled(720)));
    content_ = create<TextInput>();
    content_->setArgs({prop::width = scaled(720), prop::height = scaled(kTextHeight), prop::multiline = true,
                       prop::wordWrap = true, prop::verticalAlign = VAlign::Top, prop::border = false,
                       prop::leftMargin = scaled(kTextMargin), prop::rightMargin = scaled(kTextMargin)});
    content_->setPlaceholder(kPrompt);
    middle.attach(*content_);
    mediaTable_ = create<MediaTable>();
    // The handler holds the column weakly because it may run after the page is gone. The new
    // layout moves the row below along with the table.
    mediaTable_->setAddComplete([weakMiddle = Weak<VGroup>(middle)] {
        if (weakMiddle.isAlive()) weakMiddle->layout();
    });
    middle.attach(*mediaTable_);
    auto& row = middle.build<UIComponent>(
        {prop::width = scaled(720), prop::height = scaled(100), prop::background = false});
    isPublicCheck_ = create<CheckBox>();
    isPublicCheck_->setArgs({prop::label = "公开", prop::fontColor = palette::black,
                             prop::borderColor = palette::accent, prop::x = scaled(40),
                             prop::width = scaled(200), prop::height = scaled(100)});
    isPublicCheck_->refresh();
    // The box starts ticked, so an untouched page is checked as public.
    isPublicCheck_->setValue(true);
    row.addChild(*isPublicCheck_);
    setPageMiddle(middle);
    setPageBottom(Tool::createPageButtom_Button("去挖掘宝贝个性", [this] { next(); }));
}

void TaskProcessRecord::next() {
    const bool isPublic = isPublicCheck_->isOn();
    const QString text = content_->enteredText();
    const QString files = mediaTable_->files();
    const QString missing = missingInput(isPublic, text, files);
    if (!missing.isEmpty()) return Alert::show(missing);
    // The keys are read again by `TaskResult::_exeTask`, so they must match there. A prompt left
    // as the text is sent as empty content.
    const Record input{{"content", text == kPrompt ? QString() : text},
                       {"files", files},
                       {"isPublic", isPublic},
                       {"type", taskType(data())}};
    if (Ref<Application> stack = application()) stack->addPage(create<TaskCharacter>(data(), input));
}

}  // namespace yumo::task::execute
