/*
 * Builds the diary form and switches it between a sentence composed from tapped answers and free
 * typing. The table of questions drives the quick mode: it gives the panel its title and chips,
 * the result its keys, and the sentence its wording. An answer travels from the panel into
 * `answers_`, from there into the sentence, and through the dictionaries into ids when `getValue`
 * is called. `refresh` must run before `getValue`, `layout` or a mode switch, since it creates the
 * controls they use.
 */
#include "app/diary/write_diary_middle.h"

#include "app/diary/lazy_diary_item.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/check_box.h"
#include "framework/component/media_table.h"
#include "framework/component/text_area.h"
#include "framework/system/pop_up.h"
#include "platform/display/stage.h"

namespace yumo::diary {
namespace {

using user::UserService;

constexpr double kInset = 20;
constexpr double kRowHeight = 80;
constexpr double kIconSide = 44;
constexpr double kArrowSide = 32;
constexpr double kTextHeight = 240;
constexpr double kGap = 20;
constexpr double kFooterHeight = 70;
constexpr Color kQuickTint = 0xEAF7FD;

}  // namespace

// The order here is both the order of the panels and the order of the parts in the sentence. A new
// question needs a dictionary that knows its labels, and the page's checks name the same keys.
const std::vector<WriteDiaryMiddle::Question>& WriteDiaryMiddle::questions() {
    static const std::vector<Question> list = {{"accompany_id", "陪伴人", "在谁的陪伴下", "", "的陪伴下"},
                                               {"address_id", "地点", "在哪里", "，在"},
                                               {"activityId", "行为", "做什么", "，自己"},
                                               {"date_id", "时间", "用了多久", "，用时"},
                                               {"initiativeId", "主动性", "主动性表现", "，"},
                                               {"independId", "独立性", "独立性表现", "并且"},
                                               {"heart_id", "心理情绪", "心情如何", "，表现得"}};
    return list;
}

WriteDiaryMiddle::WriteDiaryMiddle() {
    setBackground(false);
    // Each key starts as an empty text, which stands for "not answered" in the panel and in the
    // sentence.
    for (const Question& question : questions()) answers_.set(question.valueField, "");
}

Value WriteDiaryMiddle::getValue() const {
    const QString typed = text_->enteredText();
    // The prompt text counts as no content, so a form left at its prompt is not saved with those
    // words.
    Record value{{"content", typed == defaultText ? QString() : typed},
                 {"files", photos_->files()},
                 {"isPublic", isPublic_->isOn() ? 1 : 0}};
    if (isLazyDiary_) {
        for (const Question& question : questions()) {
            // Labels are kept while editing and become ids only here. In free mode the keys are
            // left out altogether, even if answers from quick mode are still stored.
            value.set(question.valueField,
                      UserService::getDicId(question.dictionary, answers_[question.valueField]));
        }
    }
    return value;
}

void WriteDiaryMiddle::refresh() {
    UIComponent::refresh();
    // `text_` doubles as the sign that the controls exist; a later refresh only places them again.
    if (text_) return layout();
    const double inset = scaled(kInset);
    addQuickRow();
    text_ = build<TextArea>({prop::width = width() - 2 * inset, prop::height = scaled(kTextHeight)});
    useQuickLook();
    photos_ =
        build<MediaTable>({prop::width = width() - 2 * inset, prop::addComplete = [this] { layout(); }});
    isPublic_ =
        Tool::createCheckBox("公开", scaled(kFooterHeight), palette::bodyText, Theme::fontSize, 0, true);
    isPublic_->setEnabled(true);
    isPublic_->setBorderColor(palette::accent);
    isPublic_->refresh();
    addChild(*isPublic_);
    modeSwitch_ = build<UIComponent>({prop::width = scaled(200), prop::height = scaled(kFooterHeight),
                                      prop::background = false, prop::click = [this] { clickDiary(); }});
    const double side = scaled(kIconSide);
    Tool::createImage2("images/diary/rj.png", side, side, 0, (modeSwitch_->height() - side) / 2, {},
                       modeSwitch_.get());
    Tool::createLabel("写日记", modeSwitch_->width() - side, modeSwitch_->height(), side, 0,
                      {prop::fontColor = palette::accent, prop::leftMargin = scaled(10)}, modeSwitch_.get());
    layout();
}

/// The quick row is out of the body in free-text mode.
void WriteDiaryMiddle::destory() {
    UIComponent::destory();
    // The check after the base call keeps a row that was destroyed along with the body from being
    // destroyed a second time.
    if (quickRow_ && !quickRow_->isDestroyed()) quickRow_->destory();
}

void WriteDiaryMiddle::addQuickRow() {
    quickRow_ = create<UIComponent>();
    quickRow_->setArgs({prop::width = width(), prop::height = scaled(kRowHeight),
                        prop::backgroundColor = palette::accent, prop::backgroundAlpha = 1,
                        prop::click = [this] { openQuestion(); }});
    const double inset = scaled(kInset);
    const double side = scaled(kIconSide);
    Tool::createImage2("images/diary/lazy.png", side, side, inset, (quickRow_->height() - side) / 2, {},
                       quickRow_.get());
    Tool::createLabel("宝贝今天的行为表现是：", width() - 3 * inset - 2 * side, quickRow_->height(),
                      inset + side, 0, {prop::fontColor = palette::white}, quickRow_.get());
    const double arrow = scaled(kArrowSide);
    Tool::createImage2("images/diary/right.png", arrow, arrow, width() - inset - arrow,
                       (quickRow_->height() - arrow) / 2, {}, quickRow_.get());
    quickRow_->refresh();
    addChildAt(*quickRow_, 0);
}

void WriteDiaryMiddle::useQuickLook() {
    // The text is not editable in this mode because each answer replaces it with a newly composed
    // sentence.
    text_->setArgs({prop::border = true, prop::borderColor = palette::accent,
                    prop::backgroundColor = kQuickTint, prop::backgroundAlpha = 1, prop::editable = false});
    text_->setPlaceholder("");
    text_->refresh();
    text_->setValue("");
}

void WriteDiaryMiddle::useFreeLook() {
    text_->setArgs({prop::border = false, prop::backgroundColor = palette::white, prop::backgroundAlpha = 1,
                    prop::editable = true});
    text_->refresh();
    // Drops the composed sentence; the answers themselves stay in `answers_`.
    text_->setValue("");
    text_->setPlaceholder(defaultText);
}

// Each control is placed from the edge of the one before it, so the order of the calls matters.
// Were `scaled` to return its input, quick mode would put the text at 80 to 320 and the photos at
// 340; free mode puts the text at 0 to 240 and the photos at 260.
void WriteDiaryMiddle::layout() {
    const double inset = scaled(kInset);
    double y = 0;
    if (isLazyDiary_) {
        quickRow_->moveTo(0, 0);
        y = quickRow_->bottomEdge();
    }
    text_->moveTo(inset, y);
    photos_->moveTo(inset, text_->bottomEdge() + scaled(kGap));
    isPublic_->moveTo(inset, photos_->bottomEdge() + scaled(kGap));
    modeSwitch_->moveTo(isPublic_->rightEdge() + scaled(kGap), isPublic_->y());
    sizeChange(width(), modeSwitch_->bottomEdge() + scaled(kGap));
}

void WriteDiaryMiddle::clickDiary() {
    if (isLazyDiary_) {
        // The row is only taken out, not destroyed: `quickRow_` still holds it, and the next
        // switch puts the same row back.
        removeChild(*quickRow_);
        isLazyDiary_ = false;
        useFreeLook();
    } else {
        addChildAt(*quickRow_, 0);
        isLazyDiary_ = true;
        useQuickLook();
    }
    // Must follow the change of `isLazyDiary_`, which decides whether room is left for the quick
    // row. The hook comes last and so sees the new height.
    layout();
    if (layoutComplete_) layoutComplete_();
}

/// A new panel each time, since the pop-up layer tears down what it closes; the answers and the question
/// stay here.
void WriteDiaryMiddle::openQuestion() {
    auto& panel = create<LazyDiaryItem>();
    const double stageWidth = platform::Stage::current().width();
    // On a stage 720 wide the panel is 500 wide and starts at x = 110.
    panel.setWidth(stageWidth * 25 / 36);
    panel.setX((stageWidth - panel.width()) / 2);
    panel.setSelectComplete([this, &panel](Label& chip) { answer(panel, chip.data().toString()); });
    panel.setBack([this, &panel] {
        // The first question has nothing before it, so the arrow does nothing there. Otherwise it
        // steps back without touching the stored answers.
        if (currentIndex_ == 0) return;
        --currentIndex_;
        fillPanel(panel);
    });
    fillPanel(panel);
    PopUp::show(panel);
}

void WriteDiaryMiddle::fillPanel(LazyDiaryItem& panel) {
    const Question& question = questions()[currentIndex_];
    panel.setTitle(question.title);
    panel.setData(UserService::getDicLabelList(question.dictionary));
    panel.setValue(answers_[question.valueField]);
    // `setData` and `setValue` come first because the chips are drawn from them. The height
    // depends on how many rows of chips there are, so the panel is centred only after the refresh,
    // for every question anew.
    panel.refresh();
    const double stageHeight = platform::Stage::current().height();
    panel.setY((stageHeight - panel.height()) / 2);
}

void WriteDiaryMiddle::answer(LazyDiaryItem& panel, const QString& label) {
    answers_.set(questions()[currentIndex_].valueField, label);
    text_->setValue(sentence());
    // After the last of the seven answers the index stays at 6, since 6 + 1 reaches the size.
    // Opening the panel again therefore shows the last question, and the back arrow leads to the
    // earlier ones.
    if (currentIndex_ + 1 >= static_cast<int>(questions().size())) {
        PopUp::close(&panel);
        return;
    }
    ++currentIndex_;
    fillPanel(panel);
}

// Composed from scratch each time, so a changed answer replaces its old words. An unanswered
// question adds nothing, not even its linking words. With "妈妈" for the company and "家里" for the
// place, the text is "宝贝今天在妈妈的陪伴下，在家里".
QString WriteDiaryMiddle::sentence() const {
    QString text = "宝贝今天在";
    for (const Question& question : questions()) {
        const QString label = answers_[question.valueField].toString();
        if (!label.isEmpty()) text += question.before + label + question.after;
    }
    return text;
}

}  // namespace yumo::diary
