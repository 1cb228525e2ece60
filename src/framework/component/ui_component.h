#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/array_list.h"
#include "framework/component/event_slots.h"
#include "framework/component/property_keys.h"
#include "framework/reflect/class_info.h"
#include "framework/system/theme.h"
#include "platform/display/layer.h"

namespace kelo {

using platform::KeyEvent;
using platform::Node;
using platform::NodeEvent;
using platform::PointerEvent;

class Application;
class IDesign;
class Print;

/// The base of every visual class.
///
/// Its life: construct, set properties, `refresh` (builds the children once and draws), add to a parent,
/// `sizeChange` on a resize, `destory`. Setters only store; nothing shows until the next `refresh` or
/// `drawSkin`. A property that is unset answers a default, which a subclass changes by overriding the getter.
///
/// Each concern below has a source file of its own, ui_component_<concern>.cpp.
class UIComponent : public platform::Layer, public EventSlots, public Reflected {
    KELO_CLASS

public:
    // ---- Lifecycle and size

    /// Draws the skin. A subclass also creates the children that it does not have yet, and lays them out.
    virtual void refresh();
    /// Tears down: no drawing, handlers or children remain. The component stays in its parent.
    virtual void destory();
    bool isDestroyed() const override { return destroyed_; }

    double width() const override { return width_.value_or(kDefaultWidth); }
    double height() const override { return height_.value_or(Theme::componentHeight); }
    /// NaN makes a size unset; a negative one becomes 0.
    void setWidth(double width);
    void setHeight(double height);
    void setSize(double width, double height);
    /// As `setWidth`, but a value equal to the present answer is not stored. Answers whether it changed.
    bool setW(double width);
    bool setH(double height);
    /// Resizes; on a change it redraws the skin, lays out a `Container` parent, and answers true.
    virtual bool sizeChange(double width, double height);
    double scaleWidth() const { return width() * scaleX(); }
    double scaleHeight() const { return height() * scaleY(); }
    /// Where the next thing to the right or below starts.
    double rightEdge() const { return x() + width(); }
    double bottomEdge() const { return y() + height(); }

    bool enabled() const { return enabled_.value_or(true); }
    /// A disabled component and its children take no input and are dimmed.
    void setEnabled(bool enabled);
    virtual void setFocus();
    /// Components never take double clicks: setting it changes nothing, and it always answers false.
    bool doubleClickEnabled() const { return false; }
    void setDoubleClickEnabled(bool /*enabled*/) {}

    /// Free for the record that the component shows.
    const Value& data() const { return data_; }
    void setData(const Value& data) { data_ = data; }
    const QString& title() const { return rarely().title; }
    void setTitle(const QString& title) { editRarely().title = title; }
    /// Run with (component, event) when the screen enters or leaves full screen.
    const Handler& fullScreen() const { return rarely().fullScreen; }
    void setFullScreen(const Handler& handler) { editRarely().fullScreen = handler; }
    /// Run when the pop-up that shows this component closes, just before its teardown.
    const Handler& disappear() const { return rarely().disappear; }
    void setDisappear(const Handler& handler) { editRarely().disappear = handler; }

    // Stored for the component's user; the framework does not act on them.
    const Value& display() const { return rarely().display; }
    void setDisplay(const Value& display) { editRarely().display = display; }
    const Value& leftMenu() const { return rarely().leftMenu; }
    void setLeftMenu(const Value& menu) { editRarely().leftMenu = menu; }
    const Value& rightMenu() const { return rarely().rightMenu; }
    void setRightMenu(const Value& menu) { editRarely().rightMenu = menu; }
    bool menuInvert() const { return rarely().menuInvert.value_or(true); }
    void setMenuInvert(bool invert) { editRarely().menuInvert = invert; }

    // ---- Children and tree

    /// Creates a child, applies the bag, refreshes the child and appends it: ready to be given a value.
    template <class T>
    T& build(const Args& args = {}) {
        T& child = create<T>();
        child.setArgs(args);
        return attach(child);
    }
    /// Refreshes a component that is set up and then appends it, so that a group places it by its final size.
    template <class T>
    T& attach(T& child) {
        child.refresh();
        addChild(child);
        return child;
    }

    /// The children of class `T`, first to last. The list is a copy: children may go while it is walked.
    template <class T = UIComponent>
    std::vector<T*> childrenOf() const {
        std::vector<T*> found;
        for (const Ref<Node>& child : children()) {
            if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        }
        return found;
    }
    /// Runs a function (child, index), or a method by name, on each child component: last to first.
    void loopExecute(const Handler& fun);
    /// The same, first to last.
    void loopExecute2(const Handler& fun);
    /// Removes and tears down child components: all, or those from `startIndex` up to before `endIndex`.
    void clearChildren();
    void clearChildrenFromTo(int startIndex, int endIndex);

    /// The parent component; for a child of a `Container` that is the container, not its content layer.
    UIComponent* getParent() const;
    /// The nearest of the node and its ancestors that is a `T`; good for asking what a tap has landed on.
    template <class T>
    static T* enclosing(Node& node) {
        for (Node* step = &node; step; step = step->parent()) {
            if (auto* match = dynamic_cast<T*>(step)) return match;
        }
        return nullptr;
    }
    /// The screen stack that holds this component; empty once its page has been taken off.
    Ref<Application> application();
    /// Whether `ui` is this component or one of its ancestors.
    bool containTest(const UIComponent* ui) const;

    // ---- Names

    /// A name that the class does not have, or cannot write, is skipped.
    void setProperty(const QString& name, const Value& value);
    Value getProperty(const QString& name) const;
    virtual void setArgs(const Args& args);
    bool isDefault(const QString& name) const;
    void setDefault(const QString& name);

    // ---- Events

    /// Runs a handler with as many of (this, second, third) as it declares, and answers its result.
    Value executeEvent(const Handler& handler, const Value& second = nullptr, const Value& third = nullptr);
    /// As `executeEvent`, but a method name runs nothing.
    Value executeExternalEvent(const Handler& handler, const Value& second = nullptr,
                               const Value& third = nullptr);

    /// Run on a tap: a touch that begins and ends on the component or its descendants without a touch-out.
    /// The tap then goes on to each ancestor's `click`, unless the handler stops the event.
    Handler click() const;
    void setClick(const Handler& handler);
    /// When on, `click` runs on the mouse family's click instead. Set it before `click`.
    bool clickMode() const { return clickMode_; }
    void setClickMode(bool on) { clickMode_ = on; }
    /// Whether a press shows in `mouseOverColor` and `mouseOverAlpha`.
    bool mouseOverrideEffect() const { return mouseOverrideEffect_; }
    void setMouseOverrideEffect(bool on);

    /// Hands the events of the types that the component listens for to `eventHander`.
    void handleEvent(NodeEvent& event) override;

    // ---- Dragging

    /// Whether a touch on the component starts a drag of it; with `mouseDragEnabled`, a mouse press too.
    virtual bool autoDrag() const { return rarely().autoDrag.value_or(false); }
    void setAutoDrag(bool on);
    bool mouseDragEnabled() const { return rarely().mouseDragEnabled.value_or(false); }
    void setMouseDragEnabled(bool on) { editRarely().mouseDragEnabled = on; }
    /// Where a drag may take the component's position. While unset, it stays inside its parent.
    virtual std::optional<QRectF> dragBounds() const;
    void setDragBounds(std::optional<QRectF> bounds) { editRarely().dragBounds = bounds; }
    const Handler& dragStart() const { return rarely().dragStart; }
    void setDragStart(const Handler& handler) { editRarely().dragStart = handler; }
    const Handler& draging() const { return rarely().draging; }
    void setDraging(const Handler& handler) { editRarely().draging = handler; }
    virtual Handler dragEnd() const { return rarely().dragEnd; }
    void setDragEnd(const Handler& handler) { editRarely().dragEnd = handler; }
    /// Whether the components under this one get `dragOver` and `dragDrop` while it is dragged.
    bool dropEnabled() const { return rarely().dropEnabled.value_or(false); }
    void setDropEnabled(bool on) { editRarely().dropEnabled = on; }
    const Handler& dragOver() const { return rarely().dragOver; }
    void setDragOver(const Handler& handler) { editRarely().dragOver = handler; }
    const Handler& dragDrop() const { return rarely().dragDrop; }
    void setDragDrop(const Handler& handler) { editRarely().dragDrop = handler; }

    // ---- Values

    /// A leaf overrides these two and holds one value. A `complex` component holds none: it spreads a
    /// record over the leaves below it, and gathers one back, keyed by their dotted `valueField` paths.
    virtual void setValue(const Value& value);
    virtual Value getValue() const;
    /// Without `oneLevel`, the record is nested by the paths instead of keyed by them.
    void setValue(const Value& record, bool oneLevel);
    /// Gathers into the given record itself, and answers it.
    Value getValue(const Value& record, bool oneLevel = true) const;
    /// Runs neither this component's `change` nor, unless `canBubble`, those of its ancestors.
    void setValueWithOutChange(const Value& value, bool canBubble = false, bool oneLevel = true);

    const QString& valueField() const { return rarely().valueField; }
    void setValueField(const QString& path) { editRarely().valueField = path; }
    virtual bool complex() const { return complex_.value_or(false); }
    void setComplex(bool complex) { complex_ = complex; }
    /// Run with (component, leaf) when a leaf at or below the component changes.
    const Handler& change() const { return rarely().change; }
    virtual void setChange(const Handler& handler) { editRarely().change = handler; }
    /// Whether a change climbs on to the parent.
    bool bubble() const { return bubble_; }
    void setBubble(bool bubble) { bubble_ = bubble; }

    /// The descendant at a `valueField` path, or null.
    UIComponent* getComponent(const QString& path) const;
    Value getComponentValue(const QString& path) const;
    void setComponentValue(const QString& path, const Value& value);
    QString relativeValueField(const UIComponent* relativeUI) const;
    /// Every leaf below the component: an `ArrayList` of them for each path.
    Record getAllHasValueFieldComponent() const;
    /// Read and write at a dotted path of nested records. Missing levels are created on the way.
    static Value separateValue(const Value& record, const QString& path);
    static void combineValue(const Value& record, const QString& path, const Value& value);

    /// Stops at the first leaf that is `required` but empty or fails its pattern, and shows why.
    virtual bool validate(bool showTip = true);
    virtual Value getValidateValue() const { return getValue(); }
    bool required() const { return rarely().required.value_or(false); }
    void setRequired(bool required) { editRarely().required = required; }
    /// The name of a pattern of `RegExps`.
    const QString& reg() const { return rarely().reg; }
    virtual void setReg(const QString& name) { editRarely().reg = name; }
    /// While unset, the tip of the pattern.
    QString validateTip() const;
    void setValidateTip(const QString& tip) { editRarely().validateTip = tip; }

    // ---- Skin. It is also what takes touches on the empty area, even at alpha 0. NaN makes a number unset.

    virtual void drawSkin();
    virtual bool background() const { return background_.value_or(true); }
    void setBackground(bool on) { background_ = on; }
    virtual Color backgroundColor() const { return backgroundColor_.value_or(Theme::backgroundColor); }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }
    virtual double backgroundAlpha() const { return backgroundAlpha_.value_or(Theme::backgroundAlpha); }
    void setBackgroundAlpha(double alpha) { backgroundAlpha_ = unlessNaN(alpha); }
    virtual bool border() const { return border_.value_or(false); }
    void setBorder(bool on) { border_ = on; }
    virtual Color borderColor() const { return borderColor_.value_or(Theme::borderColor); }
    void setBorderColor(Color color) { borderColor_ = color; }
    virtual double borderAlpha() const { return ownBorderAlpha().value_or(Theme::textBorderAlpha); }
    void setBorderAlpha(double alpha) { editLook().borderAlpha = unlessNaN(alpha); }
    virtual double borderSize() const { return ownBorderSize().value_or(Theme::borderSize); }
    void setBorderSize(double size) { editLook().borderSize = unlessNaN(size); }
    /// The room that the border takes: 0 while it is off.
    double getBorderSize() const { return border() ? borderSize() : 0; }
    CornerRadius cornerRadius() const { return rarely().cornerRadius.value_or(0); }
    void setCornerRadius(const CornerRadius& radius) { editRarely().cornerRadius = radius; }
    virtual Color mouseOverColor() const { return ownMouseOverColor().value_or(backgroundColor()); }
    void setMouseOverColor(Color color) { editLook().mouseOverColor = color; }
    virtual double mouseOverAlpha() const { return ownMouseOverAlpha().value_or(backgroundAlpha()); }
    void setMouseOverAlpha(double alpha) { editLook().mouseOverAlpha = alpha; }
    Color titleColor() const { return rarely().titleColor.value_or(Theme::fontColor); }
    void setTitleColor(Color color) { editRarely().titleColor = color; }

    // ---- Design, printing and stored descriptions, for tools built on the framework; the app uses none

    IDesign* design() const;
    void setDesign(IDesign* host);
    /// 0 in the app. Levels 1 and 2 take no input, 2 and 3 show an outline, 3 and 4 tell the host of changes.
    int designMode() const { return designMode_; }
    virtual void setDesignMode(int level);
    /// Whether the component or an ancestor is in a design mode, or an ancestor belongs to the designer.
    bool inDesigner() const;
    /// Whether the point, in the component's coordinates, lies in the selection box. With a host only.
    bool designModeMouseDown(QPointF point, const PointerEvent* event = nullptr) const;
    /// As `designModeMouseDown`; on level 2 it also shows the cursor of the zone: an edge resizes, the inside
    /// moves.
    bool designModeMouseMove(QPointF point, const PointerEvent* event = nullptr) const;
    /// Starts a move or a resize by the current cursor.
    void designModeDrag(QPointF point, PointerEvent& event);
    /// Applies the properties that the designer changed, and refreshes.
    virtual void designModePropertyChange(const Value& properties);

    /// The designer's rows for the component's properties.
    virtual ArrayList propertyList() const;
    /// Whether the stored description holds the children.
    virtual bool storeChildren() const;
    /// The properties of the rows, as deep copies. Without `saveDefault` those at their defaults are left
    /// out, except the sizes that a description always needs.
    Record getArgs(bool saveDefault = true) const;
    /// Sets the properties of the rows back to their defaults, but the value and the position.
    void setAllDefault();
    /// Describes the component, and its children where it stores them, as { classPath, args, value,
    /// childComponents }.
    Record getStoreData() const;
    /// Builds the component, and its children, from a description.
    void setStoreData(const Value& o, bool needClearChildren = false, bool dm = false,
                      UIComponent* parentUI = nullptr, bool needRefresh = false);

    /// The visibility while the component is printed.
    bool printVisible() const { return rarely().printVisible.value_or(true); }
    void setPrintVisible(bool visible) { editRarely().printVisible = visible; }
    /// Run with (component) when printing begins and ends.
    const Handler& beginPrintEvent() const { return rarely().beginPrintEvent; }
    void setBeginPrintEvent(const Handler& handler) { editRarely().beginPrintEvent = handler; }
    const Handler& endPrintEvent() const { return rarely().endPrintEvent; }
    void setEndPrintEvent(const Handler& handler) { editRarely().endPrintEvent = handler; }
    /// Adds the component to the job as a page; without a job, starts one, prints and sends it.
    virtual void print(Print* job = nullptr);
    /// Prepare the tree for paper, and restore it.
    void beginPrint();
    void endPrint();

protected:
    /// Runs, unless the pause after a drag holds, the drag hook and then the two handlers of the event's
    /// type.
    virtual void eventHander(NodeEvent& event);

    using DragHook = void (*)(UIComponent& component, PointerEvent& event);
    /// What a running drag does with an event of the type, before the handlers of the first component on
    /// the event's way that listens for it.
    static const std::map<EventType, DragHook> whenEvents;
    static void whenMoveHander(UIComponent& component, PointerEvent& event);
    static void whenUpHander(UIComponent& component, PointerEvent& event);
    /// Ends the drag only for a release outside the root.
    static void whenOutHander(UIComponent& component, PointerEvent& event);

    static std::optional<double> unlessNaN(double number);

    /// A child has changed its size through `sizeChange`.
    virtual void childResized() {}
    /// Whether this is only the inner layer of its parent, which `getParent` skips.
    virtual bool isContentLayer() const { return false; }

    Value exeMethod(const Function& method, const Value& second, const Value& third);
    void beginTouchBegin(UIComponent& self, PointerEvent& event);
    void beginTouchEnd(UIComponent& self, PointerEvent& event);
    void beginMouseDown(UIComponent& self, PointerEvent& event);
    /// Draws the press look.
    virtual void beginMouseOver();
    /// The touch has left or ended: the base forgets the pending tap and draws the normal look.
    virtual void beginMouseOut();

    /// A leaf calls this with itself after its value has changed. `valueType` is the form in which a designer
    /// is shown the new value, as in `getValue(nullptr, valueType)`.
    virtual void valueChanged(UIComponent* target = nullptr, bool valueType = true);
    static QStringList formatField(const QString& path);

    /// @name The steps of spreading and gathering: by flat keys under a prefix (1), or nested (2)
    /// @{
    void setValue1(const Value& record, const QString& prefix);
    void getValue1(const Record& record, const QString& prefix) const;
    void setValue2(const Value& record);
    void getValue2(const Record& record) const;
    /// @}
    void _getAllHasValueFieldComponent(const Record& leaves, const QString& prefix) const;

    /// Clears the drawing and draws the skin in the given colours.
    virtual void _drawSkin(const SkinColors& colors);
    /// The standard skin inside `box`: the fill, and a line that lies inside the box when `framed`.
    void drawBox(const QRectF& box, const SkinColors& colors, bool framed, bool roundJoins = true);
    virtual void setDesignModeFilters();
    /// One step of the drag that `designModeDrag` started.
    void designModeDraging();
    /// The common step of `setStoreData`.
    void _setStoreData(const Value& o, UIComponent* parentUI, bool needRefresh, const Value& childComponents);

    // What subclasses need to answer defaults of their own.
    std::optional<double> width_, height_;
    std::optional<double> backgroundAlpha_;
    std::optional<Color> backgroundColor_, borderColor_;
    std::optional<bool> complex_, background_, border_;
    /// What the setters gave, if anything.
    const std::optional<double>& ownBorderAlpha() const { return look().borderAlpha; }
    const std::optional<double>& ownBorderSize() const { return look().borderSize; }
    const std::optional<Color>& ownMouseOverColor() const { return look().mouseOverColor; }
    const std::optional<double>& ownMouseOverAlpha() const { return look().mouseOverAlpha; }
    const std::optional<QRectF>& ownDragBounds() const { return rarely().dragBounds; }

private:
    static constexpr double kDefaultWidth = 150;

    void visitChild(const Handler& fun, int index);
    /// The common step of the two: `ownMethods` lets a name without a point run a method of the component.
    Value _executeEvent(const Handler& handler, const Value& second, const Value& third, bool ownMethods);
    /// The walks of `separateValue` and `combineValue` over the parts of a path.
    static Value _separateValue(const Value& record, QStringList parts);
    static void _combineValue(const Value& record, QStringList parts, const Value& value);
    /// The tap's and the press look's own handlers, put while there is a `click` or a press look.
    void addMouseOverEffectEvents();
    void removeMouseOverEffectEvents();
    void setInputEnabled(bool enabled);
    UIComponent* _getComponent(const QStringList& parts) const;

    /// The properties that few components set, kept out of the many that set none of them.
    struct Rarely {
        std::optional<bool> menuInvert, required, autoDrag, mouseDragEnabled, dropEnabled;
        Handler change;
        std::optional<bool> printVisible;
        Handler beginPrintEvent, endPrintEvent;
        std::optional<Color> titleColor;
        std::optional<CornerRadius> cornerRadius;
        QString title, valueField, reg, validateTip;
        Value display, leftMenu, rightMenu;
        Handler fullScreen, disappear;
        Handler dragStart, draging, dragEnd, dragOver, dragDrop;
        std::optional<QRectF> dragBounds;
        Weak<IDesign> design;

        /// The component's block, or one with nothing set while it has none.
        static const Rarely& of(const UIComponent& component) { return component.rarely_.get(); }
        /// The component's block, if it has one.
        static Rarely* find(UIComponent& component) { return component.rarely_.find(); }
    };
    const Rarely& rarely() const { return rarely_.get(); }
    Rarely& editRarely() { return rarely_.edit(); }

    /// The finer points of the border, and the press look: set by the components that are framed or pressed,
    /// not by the many others.
    struct Look {
        std::optional<double> borderAlpha, borderSize, mouseOverAlpha;
        std::optional<Color> mouseOverColor;

        static const Look& of(const UIComponent& component) { return component.look_.get(); }
        static Look* find(UIComponent& component) { return component.look_.find(); }
    };
    const Look& look() const { return look_.get(); }
    Look& editLook() { return look_.edit(); }

    std::optional<bool> enabled_;
    bool destroyed_ = false;
    bool bubble_ = true;
    bool clickMode_ = false;
    bool mouseOverrideEffect_ = false;
    bool oldVisibleValue_ = false;
    /// The touch that has begun on the component and may still become a tap; 0 for none.
    int touchBegined_ = 0;
    int designMode_ = 0;
    Value data_;
    Handler myClick_;
    /// Each made when the first of its properties is set; until then every one of them answers its default.
    SideBlock<Rarely> rarely_;
    SideBlock<Look> look_;
};

}  // namespace kelo
