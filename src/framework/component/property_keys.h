/*
 * Gives the common properties typed names: each constant pairs the text a property goes by with
 * the C++ type of its value. The keys serve two ends. A class description passes one along with a
 * getter and a setter, as `RadioButtonGroup` does with `prop::multiline`, and a constructor lists
 * a child's starting values by assigning to them, as `RadioButton` does with `prop::visible =
 * false`. That assignment leaves the key as it is, since the key is constant; it only yields an
 * entry for the bag. Being `inline constexpr`, the keys are ready at compile time and shared by
 * the source files that include them.
 */
#pragma once

#include <optional>

#include "framework/component/handler.h"
#include "framework/component/style_types.h"
#include "framework/reflect/args.h"

// The keys of the properties that many classes have. A key of one class alone stands in that class's header.
// Sizes that are cut to whole numbers (`fontSize`, `gap`) are cut when the bag is applied.
namespace kelo::prop {

// Every component
inline constexpr Key<double> x{"x"};
inline constexpr Key<double> y{"y"};
// Unset is not the same as 0. `RadioButtonGroup` answers a scaled 400 while it has no width of its
// own, but keeps a 0 that was set.
inline constexpr Key<double> width{"width"};
inline constexpr Key<double> height{"height"};
// More than looks for some classes: `RadioButton` reads its chosen state back from this property
// of its picture.
inline constexpr Key<bool> visible{"visible"};
inline constexpr Key<double> alpha{"alpha"};
inline constexpr Key<QString> name{"name"};
inline constexpr Key<bool> enabled{"enabled"};
inline constexpr Key<bool> mouseEnabled{"mouseEnabled"};
inline constexpr Key<bool> mouseChildren{"mouseChildren"};
inline constexpr Key<QString> title{"title"};
// With `Value` this key and the three after it leave the type open, so the code that reads them
// has to check what it got, null included.
inline constexpr Key<Value> data{"data"};
inline constexpr Key<Value> display{"display"};
inline constexpr Key<Value> leftMenu{"leftMenu"};
inline constexpr Key<Value> rightMenu{"rightMenu"};
inline constexpr Key<bool> menuInvert{"menuInvert"};
inline constexpr Key<Handler> fullScreen{"fullScreen"};
inline constexpr Key<Handler> disappear{"disappear"};
inline constexpr Key<int> designMode{"designMode"};

// Events and dragging
inline constexpr Key<Handler> click{"click"};
inline constexpr Key<bool> clickMode{"clickMode"};
inline constexpr Key<bool> mouseOverrideEffect{"mouseOverrideEffect"};
inline constexpr Key<Handler> releaseOutside{"releaseOutside"};
// `SliderThumb` sets a handler of this kind to keep the press from reaching the slider, whose own
// press handler would set the value.
inline constexpr Key<Handler> mouseDown{"mouseDown"};
inline constexpr Key<Handler> mouseMove{"mouseMove"};
inline constexpr Key<Handler> mouseOut{"mouseOut"};
inline constexpr Key<Handler> mouseOver{"mouseOver"};
inline constexpr Key<Handler> mouseUp{"mouseUp"};
inline constexpr Key<Handler> mouseWheel{"mouseWheel"};
inline constexpr Key<Handler> rightClick{"rightClick"};
inline constexpr Key<Handler> focusIn{"focusIn"};
inline constexpr Key<Handler> focusOut{"focusOut"};
inline constexpr Key<Handler> touchBegin{"touchBegin"};
inline constexpr Key<Handler> touchMove{"touchMove"};
inline constexpr Key<Handler> touchEnd{"touchEnd"};
inline constexpr Key<Handler> touchOver{"touchOver"};
inline constexpr Key<Handler> touchOut{"touchOut"};
inline constexpr Key<Handler> touchTap{"touchTap"};
inline constexpr Key<Handler> keyDown{"keyDown"};
inline constexpr Key<Handler> keyUp{"keyUp"};
inline constexpr Key<bool> autoDrag{"autoDrag"};
inline constexpr Key<bool> mouseDragEnabled{"mouseDragEnabled"};
inline constexpr Key<bool> doubleClickEnabled{"doubleClickEnabled"};
inline constexpr Key<bool> dropEnabled{"dropEnabled"};
inline constexpr Key<Handler> dragStart{"dragStart"};
// Spelled with one g in the text as well as in the identifier, and `Slider` uses the same form in
// `setDraging`. Another spelling would name another property.
inline constexpr Key<Handler> draging{"draging"};
inline constexpr Key<Handler> dragEnd{"dragEnd"};
inline constexpr Key<Handler> dragOver{"dragOver"};
inline constexpr Key<Handler> dragDrop{"dragDrop"};

// Values
inline constexpr Key<QString> valueField{"valueField"};
inline constexpr Key<bool> complex{"complex"};
inline constexpr Key<bool> bubble{"bubble"};
inline constexpr Key<Handler> change{"change"};
inline constexpr Key<QString> reg{"reg"};
inline constexpr Key<bool> required{"required"};
inline constexpr Key<QString> validateTip{"validateTip"};

// Skin
inline constexpr Key<bool> background{"background"};
inline constexpr Key<Color> backgroundColor{"backgroundColor"};
// The fallback belongs to the class and not to the key: `Slider` answers 0 while nothing is set.
inline constexpr Key<double> backgroundAlpha{"backgroundAlpha"};
inline constexpr Key<bool> border{"border"};
inline constexpr Key<Color> borderColor{"borderColor"};
inline constexpr Key<double> borderAlpha{"borderAlpha"};
inline constexpr Key<double> borderSize{"borderSize"};
inline constexpr Key<CornerRadius> cornerRadius{"cornerRadius"};
inline constexpr Key<Color> mouseOverColor{"mouseOverColor"};
inline constexpr Key<double> mouseOverAlpha{"mouseOverAlpha"};
inline constexpr Key<Color> titleColor{"titleColor"};

// Layout and scrolling
inline constexpr Key<double> top{"top"};
inline constexpr Key<double> bottom{"bottom"};
inline constexpr Key<double> left{"left"};
inline constexpr Key<double> right{"right"};
inline constexpr Key<double> gap{"gap"};
inline constexpr Key<HAlign> horizontalAlign{"horizontalAlign"};
inline constexpr Key<VAlign> verticalAlign{"verticalAlign"};
// `Scroll` draws the upright bar only if this is on and the largest scroll position is above 0.
// The next key does the same for the lower bar.
inline constexpr Key<bool> verticalScrollEnabled{"verticalScrollEnabled"};
inline constexpr Key<bool> horizontalScrollEnabled{"horizontalScrollEnabled"};
inline constexpr Key<Handler> scrollComplete{"scrollComplete"};
inline constexpr Key<Handler> scrollRefresh{"scrollRefresh"};
inline constexpr Key<QString> backgroundImage{"backgroundImage"};
inline constexpr Key<double> printPageWidth{"printPageWidth"};
inline constexpr Key<double> printPageHeight{"printPageHeight"};

// Text
inline constexpr Key<QString> fontFamily{"fontFamily"};
inline constexpr Key<double> fontSize{"fontSize"};
inline constexpr Key<Color> fontColor{"fontColor"};
inline constexpr Key<double> fontAlpha{"fontAlpha"};
inline constexpr Key<Color> mouseOverFontColor{"mouseOverFontColor"};
inline constexpr Key<double> mouseOverFontAlpha{"mouseOverFontAlpha"};
inline constexpr Key<bool> bold{"bold"};
inline constexpr Key<bool> italic{"italic"};
inline constexpr Key<bool> underline{"underline"};
inline constexpr Key<double> leading{"leading"};
inline constexpr Key<double> leftMargin{"leftMargin"};
inline constexpr Key<double> rightMargin{"rightMargin"};
// `RadioButtonGroup` describes this key and the next two, then hands the values to its buttons, so
// a new type here must suit the accessors of both.
inline constexpr Key<bool> multiline{"multiline"};
inline constexpr Key<bool> wordWrap{"wordWrap"};
inline constexpr Key<bool> isHtmlText{"isHtmlText"};
inline constexpr Key<bool> selectable{"selectable"};
inline constexpr Key<bool> editable{"editable"};
inline constexpr Key<bool> displayAsPassword{"displayAsPassword"};
// A keyword in C but an ordinary identifier in C++, so the constant can have the same name as its
// text.
inline constexpr Key<QString> restrict {"restrict"};
inline constexpr Key<int> maxChars{"maxChars"};
inline constexpr Key<Value> decimalDigits{"decimalDigits"};
inline constexpr Key<bool> oftenValidateAbled{"oftenValidateAbled"};

// Pictures
inline constexpr Key<FillMode> fillMode{"fillMode"};
inline constexpr Key<Value> defaultImage{"defaultImage"};
inline constexpr Key<bool> showOriginal{"showOriginal"};
inline constexpr Key<double> circularCuttingRadius{"circularCuttingRadius"};
// The optional tells "no colour" from black: 0 is a colour like the others and could not mark the
// absence.
inline constexpr Key<std::optional<Color>> targetColor{"targetColor"};
inline constexpr Key<Handler> complete{"complete"};
inline constexpr Key<Handler> IOError{"IOError"};

// Controls
inline constexpr Key<QString> label{"label"};
inline constexpr Key<bool> selected{"selected"};
// A value of size 0 makes `RadioButtonGroup` remove its buttons and skip the setter of its base
// class.
inline constexpr Key<Value> dataProvider{"dataProvider"};
inline constexpr Key<QString> itemValueField{"itemValueField"};
inline constexpr Key<QString> itemLabelField{"itemLabelField"};

}  // namespace kelo::prop
