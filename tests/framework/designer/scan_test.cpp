#include "framework/designer/scan.h"

#include "framework/component/container.h"
#include "framework/component/icon.h"
#include "framework/component/image.h"
#include "framework/component/link_button.h"
#include "framework/component/text.h"
#include "framework/component/videoplayer/video_player.h"
#include "framework/db/table_test.h"
#include "framework/reflect/component_source.h"
#include "framework/reflect/describe.h"
#include "framework/reflect/reflect.h"
#include "support/framework/framework_test.h"

namespace kelo {
namespace {

using test::spelt;

class ScanTest : public test::FrameworkTest {
protected:
    Scan& show(const Args& args = {}) {
        Scan& field = holder().build<Scan>(args);
        app.settle();
        return field;
    }

    Container& holder() {
        if (!holder_) holder_ = &blankPage().build<Container>({prop::width = 720, prop::height = 600});
        return *holder_;
    }

    /// Each button as "caption@x-right".
    static QString buttons(const Scan& field) {
        QStringList found;
        for (const LinkButton* button : field.childrenOf<LinkButton>()) {
            found.append(
                QString("%1@%2-%3").arg(button->getText()).arg(button->x()).arg(button->rightEdge()));
        }
        return found.join(' ');
    }

    Container* holder_ = nullptr;
};

TEST_F(ScanTest, ButtonsFollowTheBoxAndEndAtTheRightEdge) {
    const struct {
        Args args;
        double boxWidth;
        const char* buttons;
    } cases[] = {
        {{}, 98, "浏览@100-150"},
        {{{"buttonLabels", "选,择"}}, 46, "选@48-98 择@100-150"},
        {{{"buttonLabels", "a, b,"}, prop::width = 200}, 44, "a@46-96  b@98-148 @150-200"},
        {{{"buttonLabels", "甲"}, prop::width = 40}, 0, "甲@2-52"},
        {{{"buttonLabels", "甲"}, {"buttonWidth", 30}, {"buttonGap", 5}}, 115, "甲@120-150"},
    };
    for (const auto& [args, boxWidth, expected] : cases) {
        const Scan& field = show(args);
        EXPECT_EQ(field.textBox().width(), boxWidth) << expected;
        EXPECT_EQ(buttons(field), expected);
    }
}

TEST_F(ScanTest, EachLayoutReplacesTheButtons) {
    Scan& field = show({{"buttonLabels", "一,二"}});
    field.refresh();
    field.sizeChange(300, 60);
    EXPECT_EQ(buttons(field), "一@198-248 二@250-300");

    // Without captions the former buttons would cover the box.
    field.setButtonLabels("");
    field.refresh();
    EXPECT_EQ(buttons(field), "");
    EXPECT_EQ(field.textBox().width(), 300);
    EXPECT_EQ(field.childrenOf().size(), 1U);
}

TEST_F(ScanTest, APressHandsTheCaptionToTheHandler) {
    Scan& field = show({{"buttonLabels", "一,二"}, prop::valueField = "path"});
    QStringList pressed;
    int changes = 0;
    field.setButtonClick([&](Scan& self, const Value& caption, PointerEvent& event) {
        pressed.append(caption.toString() + (&self == &field ? " by the field" : "") +
                       (event.type() == EventType::TouchEnd ? " on release" : ""));
        // Lays the buttons out anew, the pressed one among them.
        self.setValue("picked/" + caption.toString());
        self.refresh();
    });
    field.setChange([&](Scan& self, Text& box) { changes += &self == &field && &box == &field.textBox(); });

    app.tap("二");
    EXPECT_EQ(pressed, QStringList{"二 by the field on release"});
    EXPECT_TRUE(app.shows("picked/二"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(spelt(holder().getValue(Record())), "{path:'picked/二'}");

    field.setValue("picked/二");
    field.setValue(nullptr);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(field.getValue(), "");

    field.setButtonClick(nullptr);
    app.tap("一");
    EXPECT_EQ(pressed.size(), 1);
}

TEST_F(ScanTest, TheFirstReadOfAButtonSizeStoresIt) {
    Scan& field = create<Scan>();
    EXPECT_TRUE(field.isDefault("buttonWidth"));
    EXPECT_EQ(field.getProperty("buttonWidth"), 50);
    EXPECT_FALSE(field.isDefault("buttonWidth"));
    field.setDefault("buttonWidth");
    EXPECT_TRUE(field.isDefault("buttonWidth"));
    EXPECT_TRUE(field.isDefault("buttonGap"));
    EXPECT_EQ(field.buttonGap(), 2);
    EXPECT_FALSE(field.isDefault("buttonGap"));
    EXPECT_TRUE(field.border());
    EXPECT_EQ(field.borderColor(), Theme::textBorderColor);
    EXPECT_FALSE(field.complex());
}

TEST_F(ScanTest, TheBoxTakesTheFieldsLook) {
    Scan& field = show({prop::fontAlpha = 0.5,
                        prop::fontColor = 0x336699,
                        {"editable", true},
                        prop::cornerRadius = 6,
                        prop::bold = true,
                        prop::backgroundColor = 0xEEEEEE});
    const Text& box = field.textBox();
    EXPECT_EQ(box.fontAlpha(), 0.5);
    EXPECT_EQ(box.fontColor(), 0x336699u);
    EXPECT_TRUE(box.editable());
    EXPECT_TRUE(box.bold());
    EXPECT_TRUE(box.border());
    EXPECT_EQ(box.backgroundColor(), 0xEEEEEEu);
    EXPECT_EQ(box.getProperty("cornerRadius"), field.textBox().getProperty("cornerRadius"));
    EXPECT_TRUE(box.isDefault("cornerRadius"));
    EXPECT_EQ(app.colorAt(field.localToGlobal({80, 30})), 0xEEEEEEu) << "the box shows, not the field";
}

TEST_F(ScanTest, TheIconRowMakesABrowseField) {
    const Value row = create<Icon>().propertyList().getItemByField("label", "图标路径");
    auto* field = dynamic_cast<Scan*>(Reflect::reflect(ComponentSource(row["classPath"].toString())));
    ASSERT_TRUE(field);
    field->setArgs(row["args"].toRecord());
    holder().attach(*field);
    int changes = 0;
    field->setChange([&] { ++changes; });
    app.settle();
    EXPECT_EQ(field->textBox().width(), 168);
    EXPECT_EQ(buttons(*field), "浏览@170-220");

    app.tap("浏览");
    EXPECT_EQ(field->getValue(), "") << "the program has no file chooser";
    EXPECT_EQ(app.alertText(), "");

    field->setButtonClick([](Scan& self) { self.setValue("images/tip.png"); });
    app.tap("浏览");
    EXPECT_TRUE(app.shows("images/tip.png"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(spelt(holder().getValue(Record())), "{icon:'images/tip.png'}");
    app.screenshot("browse-field");
}

TEST_F(ScanTest, ABrowseButtonAsksTheProgramsFileChooser) {
    struct Chooser {};
    static QStringList asked;
    static const ClassInfo chooser =
        Describe<Chooser>("kelo.framework.file.AFile")
            .staticFunction("selectFilePath", [](const Value& first, const Value& second,
                                                 const Function& chosen, const Value& extensions) {
                asked.append(spelt(first) + spelt(second) + spelt(extensions));
                chosen.call({"photos/a.png"});
            });
    Reflect::add(chooser);

    const Value row = create<Image>().propertyList().getItemByField("label", "值");
    Scan& field = show(row["args"].toRecord());
    app.tap("浏览");
    EXPECT_EQ(asked, QStringList{"''''<'jpg','jpeg','png','gif'>"});
    EXPECT_EQ(spelt(holder().getValue(Record())), "{value:'photos/a.png'}");
    EXPECT_EQ(field.getValue(), "photos/a.png");

    asked.clear();
    const Value videoRow = create<VideoPlayer>().propertyList().getItemByField("label", "值");
    EXPECT_EQ(videoRow["classPath"], "Scan");
    videoRow["args"]["buttonClick"].toFunction().call({field});
    EXPECT_EQ(asked, QStringList{"''''<'flv','f4v','mp4'>"});
}

}  // namespace
}  // namespace kelo
