/*
 * Collects the first baby's data as one step of registration and passes it on. The constructor
 * keeps the record from the page before, and each row names through valueField the key under which
 * its value is read. What the rows hold is meant for the eye: a relation's label, a date in the
 * picker's format, a picture's source. The completing tap reads the rows together with the kept
 * record, checks the name's length, turns those three values into the form the record carries, and
 * opens the password page with the result.
 */
#include "app/user/register.h"

#include <QPainterPath>

#include "app/form_rows.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/pass_word_set.h"
#include "app/user/registration_rules.h"
#include "app/user/user_service.h"
#include "framework/component/radio_button_group.h"
#include "framework/component/text_input.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"

namespace yumo::user {
namespace {

// Serves both as the row's caption and as the name of the dictionary in the picker and in the
// lookup of the id, so a new caption needs a constant of its own.
constexpr const char* kRelations = "关系";
constexpr double kPortraitSide = 148;
constexpr double kPortraitBorder = 4;
constexpr double kPortraitRowHeight = 260;

// The sign is coloured by markup inside the label, which is why the group that shows these choices
// has isHtmlText on. The value is what the form reads: 1 for a girl, 0 for a boy.
Record sexChoice(const QString& caption, const QString& sign, Color color, int value) {
    return {{"label", caption + markup::styled(sign, {.color = color, .bold = true})}, {"value", value}};
}

/// Rounds a picture's corners off with the colour of the page, and lays the white border over its edge.
void drawFrame(platform::Graphics& surface, const QRectF& box) {
    const double radius = 6 * Theme::cornerRadius;
    const double border = scaled(kPortraitBorder);
    QPainterPath corners;
    // A QPainterPath fills by the odd-even rule unless told otherwise, so of these two nested
    // shapes only the area between them is painted: the four corners and a rim one unit wide
    // around the box.
    corners.addRect(box.adjusted(-1, -1, 1, 1));
    corners.addRoundedRect(box, radius, radius);
    surface.setFill({Theme::systemBackgroundColor}).drawPath(corners).clearFill();
    // A stroke lies half on each side of its path. Moving the path in by half the border keeps the
    // whole line inside the box: a border of 4 runs along a path 2 inside the edge, with a radius
    // smaller by 2.
    surface.setStroke({border, palette::white})
        .drawRoundRect(box.marginsRemoved(QMarginsF() + border / 2), CornerRadius(radius - border / 2));
}

/// The portrait in the middle of its row. Having no skin itself, it leaves taps beside the picture to the
/// row.
class CentredPortrait : public UIComponent {
public:
    CentredPortrait() {
        // The border is part of the picture's box, on both sides: 148 + 2 * 4 = 156 before
        // scaling.
        const double side = scaled(kPortraitSide + 2 * kPortraitBorder);
        setBackground(false);
        picture_ = Tool::createImage2(UserService::defaultBabyImage, side, side, 0, 0,
                                      {prop::fillMode = FillMode::Clip}, this);
        drawFrame(picture_->add<platform::Shape>().graphics(), {0, 0, side, side});
    }

    // The row's value is the picture's source, so both directions go straight through to the
    // image.
    void setValue(const Value& source) override { picture_->setValue(source); }
    Value getValue() const override { return picture_->getValue(); }

    void drawSkin() override {
        // Worked out from the current sizes at each drawing, so the picture is centred again after
        // a resize. In a height of 260 a picture of 156 starts at 52.
        picture_->moveTo((width() - picture_->width()) / 2, (height() - picture_->height()) / 2);
    }

private:
    Ref<Image> picture_;
};

}  // namespace

Register::Register(const Value& registration) : FormPage("注册", "完成") {
    setData(registration);
}

void Register::addRows() {
    forms::addRow(form(), forms::createInput({}, {prop::required = true}),
                  {prop::label = "小名", prop::valueField = "babyName"});
    addBirthday();
    addSex();
    addRelation();
    addPortrait();
}

void Register::addBirthday() {
    // The date starts at the server's day, not the device's, and in the format that the picker and
    // the conversion in complete both use.
    Label& date = Tool::createLabel(KeloSystem::getServerDateTime(forms::kPickerDate), 0, 0, 0, 0,
                                    {prop::fontSize = Theme::fontSize_big, prop::required = true}, nullptr);
    forms::addRow(
        form(), date,
        {prop::label = "生日", prop::valueField = "babyBirthday", prop::click = &forms::pickPastDate});
}

void Register::addSex() {
    auto& choices = create<RadioButtonGroup>();
    choices.setArgs({prop::isHtmlText = true, prop::fontSize = Theme::fontSize_big, prop::required = true,
                     prop::validateTip = "请选择性别！"});
    choices.setGridHeight(scaled(Theme::formItemHeight) - Theme::borderSize - 1);
    choices.setDataProvider(
        Array{sexChoice("女孩", "♀", palette::girl, 1), sexChoice("男孩", "♂", palette::boy, 0)});
    forms::addRow(form(), choices, {prop::label = "性别", prop::valueField = "sex"});
}

void Register::addRelation() {
    form().addChild(Tool::createGapUI(palette::white, form().width(), Theme::componentHeight, 0));
    // Despite the field's name relationId, the row holds the label, such as this preset one;
    // complete replaces it by the dictionary's id.
    Label& relation =
        Tool::createLabel("妈妈", 0, 0, 0, 0,
                          {prop::fontSize = Theme::fontSize_big, prop::fontColor = palette::accent}, nullptr);
    forms::addRow(form(), relation,
                  {prop::label = kRelations, prop::valueField = "relationId",
                   prop::rightComponent = forms::createArrow(),
                   prop::click = [](FormItem& row) { forms::pickFromDictionary(row, kRelations); }});
}

void Register::addPortrait() {
    forms::addRow(
        form(), create<CentredPortrait>(),
        {prop::valueField = "portrait", prop::height = scaled(kPortraitRowHeight), prop::backgroundAlpha = 0,
         prop::bottomLine = false, prop::click = &Tool::uploadImageForFormItemTransparent});
}

void Register::complete() {
    const Value registration = form().getValue(data());
    // The check comes before the conversions, so a refused name leaves the values as the rows gave
    // them. Ten units pass and eleven do not; six emoji of two units each make 12 and are refused.
    if (registration["babyName"].toString().size() > kLongestBabyName) {
        return Alert::show("请填写10位字数以内的宝贝小名！");
    }
    registration.set("portrait", forms::portraitKey(registration["portrait"]));
    registration.set("relationId", UserService::getDicId(kRelations, registration["relationId"]));
    registration.set("babyBirthday", forms::fromPickerDate(registration["babyBirthday"]));

    auto& lastPage = create<PassWordSet>(PassWordSet::kRegistrationTitle);
    lastPage.setData(registration);
    application()->addPage(lastPage);
}

}  // namespace yumo::user
