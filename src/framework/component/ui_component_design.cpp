/*
 * Lets a designer move and resize a component, prints it, and turns it into a stored description
 * and back. On a mouse move the zone under the pointer picks a cursor, designModeDrag puts an
 * invisible proxy at the edge or corner which that cursor stands for, and each drag step turns the
 * proxy's position into a new size and place. The current cursor is thus shared state that decides
 * what a drag does until it ends. Printing wraps the page in beginPrint and endPrint, which walk
 * the component tree. Descriptions nest the same way, and loading rebuilds children by their class
 * path.
 */
#include <QDebug>
#include <QSet>
#include <algorithm>
#include <array>

#include "framework/component/drag_manager.h"
#include "framework/component/i_design.h"
#include "framework/component/ui_component.h"
#include "framework/designer/property_lists.h"
#include "framework/reflect/component_source.h"
#include "framework/reflect/reflect.h"
#include "framework/system/alert.h"
#include "framework/system/cursor.h"
#include "framework/tools/object_util.h"
#include "framework/tools/print.h"

// The component's side of a visual designer, printing and stored descriptions.
namespace kelo {
namespace {

constexpr platform::Stroke kOutline{1, 0x0000FF, 0.5};
/// How far the selection box reaches beyond the component, and half the thickness of an edge zone.
constexpr double kGrip = 4;
/// The length of an edge left to the corners.
constexpr double kCorner = 8;
// A size of exactly 20 is still accepted. A step below it is refused whole, so the position stays
// as it was too.
constexpr double kLeastSize = 20;
// The closing dot matters: a class path under kelo.framework.designer does not match this prefix.
constexpr const char* kDesignerPackage = "kelo.framework.design.";

/// What a description always holds, default or not.
const QSet<QString>& alwaysStored() {
    // These names matter only when getArgs is asked to leave out defaults; with saveDefault set,
    // every listed property that the class has is stored anyway, except the value.
    static const QSet<QString> names{"height",          "width",        "fontSize",
                                     "borderSize",      "rowHeight",    "headHeight",
                                     "pageGroupHeight", "headFontSize", "popupWindowMode"};
    return names;
}

// Both ends are excluded, so with a grip of 4 the zone around an edge at 0 takes 3.9 but not 4.
bool within(double value, double low, double high) {
    return low < value && value < high;
}

/// The cursor of the zone under the point, by the first zone that matches; empty outside every zone.
QString zoneCursor(QPointF point, double width, double height) {
    const double x = point.x();
    const double y = point.y();
    const bool top = within(y, -kGrip, kGrip);
    const bool bottom = within(y, height - kGrip, height + kGrip);
    const bool left = within(x, -kGrip, kGrip);
    const bool right = within(x, width - kGrip, width + kGrip);
    const bool alongY = within(y, kCorner, height - kCorner);
    // In a component of 100 by 60, the point (50, 2) lies on the top edge and gives the vertical
    // cursor. The point (2, 2) is too near the corner for both edge tests and falls through to
    // leftTop_rightBottom.
    if (top && kCorner <= x && x <= width - kCorner) return Cursor::vertical;
    if (bottom && within(x, kCorner, width - kCorner)) return Cursor::vertical;
    if ((left || right) && alongY) return Cursor::horizontal;
    if (left && top) return Cursor::leftTop_rightBottom;
    if (left && bottom) return Cursor::rightTop_leftBottom;
    if (right && bottom) return Cursor::leftTop_rightBottom;
    if (right && top) return Cursor::rightTop_leftBottom;
    // This test has to come last, because the inner half of an edge zone overlaps it: (50, 2)
    // would pass here as well.
    if (within(x, 1, width - 1) && within(y, 1, height - 1)) return Cursor::move;
    return {};
}

/// The size and place that a drag step gives; empty when it would make the component too small.
std::optional<Record> dragStep(const QString& cursor, bool farSide, QPointF to, const Value& from) {
    const double hx = to.x();
    const double hy = to.y();
    const double oldX = from["oldX"].toNumber();
    const double oldY = from["oldY"].toNumber();
    // The old position is that of the dragged edge, not of the component. With a width of 50 and
    // the right edge dragged from 150 to 170, the new width is 50 + 170 - 150 = 70.
    const double growX = from["oldWidth"].toNumber() + hx - oldX;
    const double shrinkX = from["oldWidth"].toNumber() + oldX - hx;
    const double growY = from["oldHeight"].toNumber() + hy - oldY;
    const double shrinkY = from["oldHeight"].toNumber() + oldY - hy;

    Record step;
    if (cursor == Cursor::move) {
        step = {{"x", hx}, {"y", hy}};
    } else if (cursor == Cursor::horizontal) {
        // Dragging the near edge moves the origin and changes the width by the opposite amount,
        // which keeps the far edge in place: from x 100 and width 50, a drag to 90 gives x 90 and
        // width 60, and the right edge stays at 150.
        step = farSide ? Record{{"width", growX}} : Record{{"x", hx}, {"width", shrinkX}};
    } else if (cursor == Cursor::vertical) {
        step = farSide ? Record{{"height", growY}} : Record{{"y", hy}, {"height", shrinkY}};
    } else if (cursor == Cursor::leftTop_rightBottom) {
        step = farSide ? Record{{"width", growX}, {"height", growY}}
                       : Record{{"width", shrinkX}, {"height", shrinkY}, {"x", hx}, {"y", hy}};
    } else if (cursor == Cursor::rightTop_leftBottom) {
        // Here the far side is the top right corner, so the width grows to the right while y and
        // the height change together; otherwise the bottom left corner is dragged and x changes
        // with the width.
        step = farSide ? Record{{"width", growX}, {"height", shrinkY}, {"y", hy}}
                       : Record{{"width", shrinkX}, {"height", growY}, {"x", hx}};
    } else {
        return std::nullopt;
    }
    for (const char* size : {"width", "height"}) {
        // A pure move holds neither size and passes unchecked.
        if (step.has(size) && step[size].toNumber() < kLeastSize) return std::nullopt;
    }
    return step;
}

// The order is reversed in a local vector, so the component's own child order is not touched.
std::vector<UIComponent*> lastToFirst(const UIComponent& component) {
    std::vector<UIComponent*> children = component.childrenOf();
    std::ranges::reverse(children);
    return children;
}

}  // namespace

// ---- Design mode

IDesign* UIComponent::design() const {
    return rarely().design.get();
}

void UIComponent::setDesign(IDesign* host) {
    editRarely().design = host;
}

// Levels 1 and 2 switch input off. Any other level applies the enabled state again, but only to a
// component that is enabled, so a disabled one is not woken by leaving design mode.
void UIComponent::setDesignMode(int level) {
    designMode_ = level;
    if (level == 1 || level == 2) {
        setInputEnabled(false);
    } else if (enabled()) {
        setEnabled(true);
    }
    drawSkin();
}

// The component counts as being in a designer through its own level, or through any ancestor that
// has a level or belongs to the design package. Its own class path is not looked at, and parents
// that are not a UIComponent are passed over.
bool UIComponent::inDesigner() const {
    if (designMode_ > 0) return true;
    for (Node* step = parent(); step; step = step->parent()) {
        const auto* ancestor = dynamic_cast<const UIComponent*>(step);
        if (!ancestor) continue;
        if (ancestor->designMode_ > 0 || ancestor->classInfo().path().startsWith(kDesignerPackage))
            return true;
    }
    return false;
}

void UIComponent::setDesignModeFilters() {
    if (designMode_ != 2 && designMode_ != 3) return;
    graphics().clearFill().setStroke(kOutline).drawRect({-2, -2, width() + 3, height() + 3}).clearStroke();
}

// Without a design host nothing is hit. Otherwise the area reaches kGrip beyond each side, limits
// included, so that the outer half of the edge zones can be grabbed.
bool UIComponent::designModeMouseDown(QPointF point, const PointerEvent* /*event*/) const {
    if (!rarely().design) return false;
    return -kGrip <= point.x() && point.x() <= width() + kGrip && -kGrip <= point.y() &&
           point.y() <= height() + kGrip;
}

bool UIComponent::designModeMouseMove(QPointF point, const PointerEvent* event) const {
    if (!designModeMouseDown(point, event)) return false;
    // Only level 2 picks a cursor, and that choice is what designModeDrag later reads to tell a
    // move from a resize.
    if (designMode_ == 2) Cursor::setCursor(zoneCursor(point, width(), height()));
    return true;
}

void UIComponent::designModeDrag(QPointF point, PointerEvent& event) {
    if (!rarely().design) return;
    auto& proxy = create<UIComponent>();
    proxy.setVisible(false);
    proxy.setSize(0, 0);
    proxy.moveTo(x(), y());

    // The cursor only names an axis or a diagonal. The half of the component in which the point
    // lies tells which of the two opposite edges or corners is meant.
    const QString cursor = Cursor::cursor();
    const bool right = point.x() > width() / 2;
    const bool below = point.y() > height() / 2;
    bool farSide = false;
    if (cursor == Cursor::move) {
        proxy.setSize(width(), height());
    } else if (cursor == Cursor::horizontal && right) {
        farSide = true;
        proxy.setX(rightEdge());
    } else if (cursor == Cursor::vertical && below) {
        farSide = true;
        proxy.setY(bottomEdge());
    } else if (cursor == Cursor::leftTop_rightBottom && right && below) {
        farSide = true;
        proxy.moveTo(rightEdge(), bottomEdge());
    } else if (cursor == Cursor::rightTop_leftBottom) {
        // The proxy already stands at the top left, so one coordinate is enough: x for the top
        // right corner, y for the bottom left one.
        farSide = right && point.y() < height() / 2;
        farSide ? proxy.setX(rightEdge()) : proxy.setY(bottomEdge());
    }

    // The start values are kept on the proxy because dragStep measures each step from the start of
    // the drag, not from the previous step. For a right edge, oldX is the edge's position rather
    // than the component's x.
    proxy.setData(Record{{"location", farSide},
                         {"oldX", proxy.x()},
                         {"oldY", proxy.y()},
                         {"oldWidth", width()},
                         {"oldHeight", height()}});
    proxy.setDraging(guard(this, [this] { designModeDraging(); }));
    proxy.setDragEnd([](UIComponent& dragged) {
        // The cursor is reset only once the drag is over, since the steps before it still read
        // their kind from it.
        if (Cursor::cursor() != Cursor::auto_) Cursor::setCursor(Cursor::auto_);
        if (auto* layer = dynamic_cast<platform::Layer*>(dragged.parent())) layer->removeChild(dragged);
        dragged.destory();
    });
    rarely().design->viewContent().addChild(proxy);
    DragManager::startDrag(&proxy, event);
}

void UIComponent::designModeDraging() {
    UIComponent* proxy = DragManager::currentDragTarget();
    if (!rarely().design || !proxy) return;
    const std::optional<Record> step =
        dragStep(Cursor::cursor(), proxy->data()["location"].toBool(), proxy->position(), proxy->data());
    if (!step) return;

    // With several components selected, a move is passed on as the distance from this component's
    // present place: from x 100 to 110 gives a Tx of 10.
    if (Cursor::cursor() == Cursor::move && rarely().design->selectedComponents().length() > 1) {
        rarely().design->multModeXYChange(
            {{"Tx", (*step)["x"].toNumber() - x()}, {"Ty", (*step)["y"].toNumber() - y()}});
    } else {
        // designModePropertyChange removes entries as it applies them, so it gets a copy and the
        // property box below still receives the whole step.
        designModePropertyChange(ObjectUtil::deepCopy(*step));
    }
    rarely().design->changePropertyBox(*step);
}

// Applies the changes in a fixed order: value, size, x, y, then the rest, with one refresh at the
// end. Entries already applied are removed so that the last loop does not set them again.
void UIComponent::designModePropertyChange(const Value& properties) {
    if (properties.isNull()) return;
    const Record changes = properties.toRecord();
    if (changes.has("value")) {
        setValue(changes["value"]);
        changes.remove("value");
    }
    if (changes.has("width") || changes.has("height")) {
        // Both sizes go through one call, and a missing one keeps its present value: a width of 80
        // alone on a height of 40 gives 80 by 40.
        sizeChange(changes["width"].toNumberOr(width()), changes["height"].toNumberOr(height()));
        changes.remove("width");
        changes.remove("height");
    }
    for (const char* place : {"x", "y"}) {
        if (!changes.has(place)) continue;
        setProperty(place, changes[place]);
        changes.remove(place);
    }
    for (const auto& [name, value] : changes.shallowCopy()) setProperty(name, value);
    refresh();
}

// ---- Printing

void UIComponent::print(Print* job) {
    // The error is shown and not passed on, so print still reaches endPrint and the component gets
    // its visibility back.
    const auto addPage = [this](Print& to) {
        try {
            to.addPage(*this);
        } catch (const std::exception& error) {
            Alert::show(error.what());
        }
    };
    // With a job from the caller, only the page is added; starting, sending, beginPrint and
    // endPrint are left to that caller.
    if (job) return addPage(*job);

    Print own;
    if (!own.start()) {
        Alert::show("打印机无法启动!");
        return;
    }
    beginPrint();
    addPage(own);
    own.send();
    endPrint();
}

void UIComponent::beginPrint() {
    // There is one slot for the old visibility, so each beginPrint needs its endPrint before the
    // next: a second call in between would store the printing state as the old one.
    oldVisibleValue_ = visible();
    setVisible(printVisible());
    if (enabled()) setInputEnabled(false);
    for (UIComponent* child : lastToFirst(*this)) child->beginPrint();
    executeEvent(beginPrintEvent());
}

void UIComponent::endPrint() {
    if (enabled()) setInputEnabled(true);
    setVisible(oldVisibleValue_);
    for (UIComponent* child : lastToFirst(*this)) child->endPrint();
    executeEvent(endPrintEvent());
}

// ---- Stored descriptions

ArrayList UIComponent::propertyList() const {
    return PropertyLists::of(*this);
}

bool UIComponent::storeChildren() const {
    return PropertyLists::storesChildren(*this);
}

Record UIComponent::getArgs(bool saveDefault) const {
    Record args;
    for (const Value& row : propertyList()) {
        const QString name = row["args"]["valueField"].toString();
        // A row may name a property that this class lacks.
        if (name.isEmpty() || name == "value" || !classInfo().findProperty(name)) continue;
        // A property that cannot tell whether it is unset counts as not default and is therefore
        // stored. The deep copy keeps the description apart from the live component.
        if (saveDefault || !isDefault(name) || alwaysStored().contains(name))
            args.set(name, ObjectUtil::deepCopy(getProperty(name)));
    }
    return args;
}

// The value and the position are spared, so a reset component stays where it is and keeps its
// content.
void UIComponent::setAllDefault() {
    for (const Value& row : propertyList()) {
        const QString name = row["args"]["valueField"].toString();
        if (name != "value" && name != "x" && name != "y") setDefault(name);
    }
}

Record UIComponent::getStoreData() const {
    Record description{{"classPath", Reflect::getUnformatClassPath(*this)}, {"args", getArgs(true)}};
    if (!complex()) {
        if (const Value value = getValue(); !value.isNull()) description.set("value", value);
    }
    if (storeChildren()) {
        ArrayList children;
        for (UIComponent* child : childrenOf()) children.addItem(child->getStoreData());
        // The key is left out when there are no children, and setStoreData then clears nothing.
        if (!children.isEmpty()) description.set("childComponents", children);
    }
    return description;
}

// The design level is set even for a null description. Arguments come before children, as they may
// set complex, which decides whether children are loaded. needClearChildren takes effect only when
// the description brings children and this component stores them.
void UIComponent::setStoreData(const Value& o, bool needClearChildren, bool dm, UIComponent* parentUI,
                               bool needRefresh) {
    if (dm) setDesignMode(1);
    if (o.isNull()) return;
    if (o.has("args")) setArgs(o["args"].toRecord());
    if (complex() && o.has("childComponents") && storeChildren()) {
        if (needClearChildren) clearChildren();
        _setStoreData(o, parentUI, needRefresh, o["childComponents"]);
    } else {
        _setStoreData(o, parentUI, needRefresh, nullptr);
    }
}

void UIComponent::_setStoreData(const Value& o, UIComponent* parentUI, bool needRefresh,
                                const Value& childComponents) {
    if (parentUI) parentUI->addChild(*this);
    for (const Value& description : childComponents.items()) {
        const QString classPath = description["classPath"].toString();
        try {
            UIComponent* child = Reflect::reflect<UIComponent>(ComponentSource(classPath));
            if (!child) throw Error("no such component: " + classPath);
            // The child attaches itself to this component and loads its own children in the same
            // way. In any design mode of the parent, it gets level 1.
            child->setStoreData(description, false, designMode_ > 0, this, true);
        } catch (const std::exception& error) {
            // One failing child is logged and the loop goes on, so its siblings are still loaded.
            qDebug() << "a stored child is left out:" << error.what();
        }
    }
    if (needRefresh) refresh();
    // The value comes last, after the children have been loaded and any refresh has run.
    if (o.has("value")) setValue(o["value"]);
}

}  // namespace kelo
