/*
 * Turns a list of content blocks into child components and reads such a list back from them.
 * setValue sends each array block to the builder that its tag asks for, and that builder appends
 * one component, so the order of the list is the order of the column. The font is read while a
 * text is built, so a font set later does not reach texts that already stand. toRealHealHeight
 * belongs after the value, since it fits the viewer to the children present at that moment.
 */
#include "app/rteditor/rt_editor_viewer.h"

#include "app/rteditor/rt_editor_util.h"
#include "framework/component/videoplayer/video_player.h"
#include "framework/reflect/describe.h"

namespace yumo::rteditor {
namespace {

constexpr double kBlockGap = 10;
constexpr double kSideInset = 20;
/// Not scaled.
constexpr double kVideoHeight = 200;

}  // namespace

const ClassInfo& RTEditorViewer::staticClass() {
    using C = RTEditorViewer;
    static const ClassInfo info =
        Describe<C, VGroup>("kelo.yumo.rteditor.RTEditorViewer")
            .property(prop::fontFamily, &C::fontFamily, &C::setFontFamily, &C::fontFamily_)
            .property(prop::fontColor, &C::fontColor, &C::setFontColor, &C::fontColor_)
            .property(prop::fontSize, &C::fontSize, &C::setFontSize, &C::fontSize_)
            .property(prop::fontAlpha, &C::fontAlpha, &C::setFontAlpha, &C::fontAlpha_)
            .property("componentHeight", &C::componentHeight, &C::setComponentHeight, &C::componentHeight_)
            .property("parentNeedToRealHealHeight", &C::parentNeedToRealHealHeight,
                      &C::setParentNeedToRealHealHeight, &C::parentNeedToRealHealHeight_);
    return info;
}

RTEditorViewer::RTEditorViewer() {
    setGap(scaled(kBlockGap));
    setTop(scaled(kBlockGap));
    setBottom(scaled(kBlockGap));
    setLeft(scaled(kSideInset));
    setRight(scaled(kSideInset));
}

void RTEditorViewer::setValue(const Value& content) {
    content_ = content.isList() ? ArrayList(content) : ArrayList();
    clearChildren();
    // The test looks at the list, not at what gets built. An empty list or a value that is no list
    // gives one text made from nulls, but a list holding nothing except unknown tags or non-arrays
    // leaves the column without children.
    if (content_.isEmpty()) addText(nullptr, nullptr);
    for (const Value& block : content_) {
        if (block.isArray()) addBlock(block.toArray());
    }
}

Value RTEditorViewer::getValue() const {
    // Reading replaces content_ although the method is const, so content() gives this result from
    // now on. Children for which getItemData answers null are left out.
    content_ = ArrayList();
    for (const UIComponent* child : childrenOf()) {
        if (const Value block = RTEditorUtil::getItemData(*child); !block.isNull()) content_.addItem(block);
    }
    return content_;
}

void RTEditorViewer::toRealHealHeight() {
    VGroup::toRealHealHeight();
    // The viewer has been fitted by now, so the parent measures its new height. Without a parent,
    // or with one that is no Container, the cast gives null and the work ends here.
    auto* holder = dynamic_cast<Container*>(getParent());
    if (holder && parentNeedToRealHealHeight()) holder->toRealHealHeight();
}

void RTEditorViewer::addBlock(const Array& block) {
    const Value tag = block[0];
    if (tag == kTextTag) {
        // A block stores the runs before the text, the reverse of the order in which addText takes
        // them.
        addText(block[2], block[1]);
    } else if (tag == kImageTag) {
        RTEditorUtil::createImage(*this, {}, {}, numChildren(), block[2],
                                  platform::fromValue<std::optional<HAlign>>(block[1]));
    } else if (tag == kVideoTag) {
        addVideo(block[1]);
    }
}

void RTEditorViewer::addText(const Value& text, const Value& runs) {
    RTEditorUtil::createText({.fontFamily = fontFamily(), .fontColor = fontColor(), .fontSize = fontSize()},
                             *this, numChildren(), text, runs);
}

void RTEditorViewer::addVideo(const Value& source) {
    auto& player = create<VideoPlayer>();
    player.setAutoPlay(false);
    player.setSize(RTEditorUtil::innerWidth(*this), kVideoHeight);
    player.setValue(source);
    attach(player);
}

}  // namespace yumo::rteditor
