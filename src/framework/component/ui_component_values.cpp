/*
 * Moves values between a tree of components and a record, and finds, reports and validates the
 * components that hold them. A record comes in two shapes: one level with dotted keys, {"a.b": 1},
 * handled by setValue1 and getValue1, or nested, {"a": {"b": 1}}, handled by setValue2 and
 * getValue2. Containers recurse into their children, while a simple component only has its own
 * value read or set. A container without a valueField adds no level to either shape. Changes
 * travel the other way, from a component up through its parents in valueChanged.
 */
#include <QScopeGuard>
#include <algorithm>

#include "framework/component/i_design.h"
#include "framework/component/property_source.h"
#include "framework/component/ui_component.h"
#include "framework/system/alert.h"
#include "framework/tools/reg_exps.h"

// Spreading, gathering and validating the values of a form.
namespace kelo {
namespace {

// Puts in the dot only when both sides have text, so "a" with "" stays "a" and a nameless
// container adds nothing to the key.
QString joinPath(const QString& prefix, const QString& field) {
    return prefix.isEmpty() || field.isEmpty() ? prefix + field : prefix + '.' + field;
}

/// Of two leaves with one key, the first child has the last word.
std::vector<UIComponent*> lastToFirst(const UIComponent& parent) {
    // Writing in reverse lets the first child overwrite the others, while a search in this order
    // meets the last child first.
    auto children = parent.childrenOf();
    std::ranges::reverse(children);
    return children;
}

/// The member of a record that holds a deeper level; an empty one is put there when it is missing.
Value level(const Value& record, const QString& key) {
    if (!record.has(key)) record.set(key, Record());
    return record[key];
}

}  // namespace

// Takes the one-level shape. setValue1 returns at once for a component that is not complex, so
// this has no effect on a simple one unless it overrides the method.
void UIComponent::setValue(const Value& value) {
    setValue1(value, {});
}

Value UIComponent::getValue() const {
    return complex() ? getValue(nullptr) : nullptr;
}

void UIComponent::setValue(const Value& record, bool oneLevel) {
    // A simple component has no levels to spread, so it takes the value as it is, whatever
    // oneLevel says.
    if (oneLevel || !complex()) return setValue(record);
    setValue2(record);
}

Value UIComponent::getValue(const Value& record, bool oneLevel) const {
    if (!complex()) return getValue();
    const Record result = record.toRecord();
    if (oneLevel) {
        getValue1(result, {});
    } else {
        getValue2(result);
    }
    return result;
}

// Takes the change handler out and narrows bubbling while the value is set. Only this component's
// handler is held back: a child that reports a change still runs its own.
void UIComponent::setValueWithOutChange(const Value& value, bool canBubble, bool oneLevel) {
    Rarely* const block = Rarely::find(*this);
    const Handler change = block ? std::exchange(block->change, nullptr) : Handler();
    // The guard puts both back on every way out of setValue, an exception included. It looks the
    // block up again instead of keeping the pointer from before the set.
    const auto restore = qScopeGuard([this, change, bubble = bubble_] {
        if (Rarely* now = Rarely::find(*this)) now->change = change;
        bubble_ = bubble;
    });
    // canBubble can only switch bubbling off; true does not turn it on for a component that has it
    // off.
    bubble_ = bubble_ && canBubble;
    setValue(value, oneLevel);
}

// Writes one dotted key per named leaf. The path includes this component's own valueField, so
// "order" with a child "id" writes "order.id"; getValue2 leaves the name of its starting component
// out.
void UIComponent::getValue1(const Record& record, const QString& prefix) const {
    const QString path = joinPath(prefix, valueField());
    for (const UIComponent* child : lastToFirst(*this)) {
        if (child->complex()) {
            child->getValue1(record, path);
        } else if (!child->valueField().isEmpty()) {
            record.set(joinPath(path, child->valueField()), child->getValue());
        }
    }
}

void UIComponent::setValue1(const Value& record, const QString& prefix) {
    if (!complex()) return;
    const QString path = joinPath(prefix, valueField());
    const auto* source = record.as<PropertySource>();
    for (UIComponent* child : lastToFirst(*this)) {
        const QString key = joinPath(path, child->valueField());
        if (child->complex()) {
            child->setValue1(record, path);
        } else if (child->valueField().isEmpty()) {
            continue;
        } else if (record.isNull() || record.has(key)) {
            child->setValue(record.isNull() ? nullptr : record[key]);
        } else if (const Value value = source ? source->getProperty(key) : Value(); !value.isNull()) {
            child->setValue(value);
        }
    }
}

void UIComponent::getValue2(const Record& record) const {
    for (const UIComponent* child : lastToFirst(*this)) {
        if (!child->complex()) {
            combineValue(record, child->valueField(), child->getValue());
            continue;
        }
        // An empty path gives back the record itself, so the children of a nameless container
        // write straight into the outer record.
        const Record inner = separateValue(record, child->valueField()).toRecord();
        // The inner record is stored before it is filled. That works because a record is shared
        // and not copied, so what getValue2 adds next is seen through the outer one as well.
        combineValue(record, child->valueField(), inner);
        child->getValue2(inner);
    }
}

void UIComponent::setValue2(const Value& record) {
    for (UIComponent* child : lastToFirst(*this)) {
        // A nameless leaf is skipped because an empty path would hand it the whole record. A
        // nameless container needs just that, so it goes on.
        if (!child->complex() && child->valueField().isEmpty()) continue;
        // Null counts as not given here, so the child keeps its value, unlike in the one-level
        // shape.
        if (const Value value = separateValue(record, child->valueField()); !value.isNull()) {
            child->setValue(value, false);
        }
    }
}

Value UIComponent::separateValue(const Value& record, const QString& path) {
    return _separateValue(record, formatField(path));
}

// Reading can change the record: level puts in the holders that are missing on the way. Asking an
// empty record for "a.b.c" returns null and leaves {a: {b: {}}} behind. Only the last part is
// looked up without being created.
Value UIComponent::_separateValue(const Value& record, QStringList parts) {
    if (parts.isEmpty()) return record;

    const QString last = parts.takeLast();
    Value holder = record;
    for (const QString& part : parts) holder = level(holder, part);
    if (holder.has(last)) return holder[last];
    const auto* source = holder.as<PropertySource>();
    return source ? source->getProperty(last) : nullptr;
}

void UIComponent::combineValue(const Value& record, const QString& path, const Value& value) {
    _combineValue(record, formatField(path), value);
}

// Builds the missing levels and then sets the last part, so "a.b" with 5 turns an empty record
// into {a: {b: 5}}. An empty path writes nothing, which is how nameless leaves drop out of
// getValue2.
void UIComponent::_combineValue(const Value& record, QStringList parts, const Value& value) {
    if (parts.isEmpty()) return;

    const QString last = parts.takeLast();
    Value holder = record;
    for (const QString& part : parts) holder = level(holder, part);
    holder.set(last, value);
}

QStringList UIComponent::formatField(const QString& path) {
    // Splitting an empty text would give one empty part, whereas the callers test for an empty
    // list to recognise a missing name.
    if (path.isEmpty()) return {};
    QStringList parts = path.split('.');
    // " a . b " becomes "a" and "b". The one-level keys from joinPath are not trimmed in this way.
    for (QString& part : parts) part = part.trimmed();
    return parts;
}

void UIComponent::valueChanged(UIComponent* target, bool valueType) {
    if (designMode_ >= 3 && rarely().design)
        rarely().design->changePropertyBox({{"value", getValue(nullptr, valueType)}});
    executeEvent(change(), platform::toValue(target));
    // The parents' handlers run after this one, and they are told of the same target. The climb
    // ends at the first component with bubbling off, once its own handler has run.
    if (auto* holder = bubble_ ? dynamic_cast<UIComponent*>(parent()) : nullptr) {
        holder->valueChanged(target, valueType);
    }
}

UIComponent* UIComponent::getComponent(const QString& path) const {
    return _getComponent(formatField(path));
}

// Matches the front of the path against each child's valueField, which may itself have several
// parts. For "a.b.c", a child "a.b" uses up two parts and is searched for "c". A nameless
// container uses up none, and the search moves on when nothing is found in it. A named match is
// final: its answer is returned even when it is null.
UIComponent* UIComponent::_getComponent(const QStringList& parts) const {
    if (parts.isEmpty() || !complex()) return nullptr;
    for (UIComponent* child : lastToFirst(*this)) {
        const QStringList own = formatField(child->valueField());
        if (own.isEmpty()) {
            if (UIComponent* found = child->_getComponent(parts)) return found;
        } else if (own == parts.mid(0, own.size())) {
            return own.size() == parts.size() ? child : child->_getComponent(parts.mid(own.size()));
        }
    }
    return nullptr;
}

Value UIComponent::getComponentValue(const QString& path) const {
    const UIComponent* component = getComponent(path);
    return component ? component->getValue() : nullptr;
}

void UIComponent::setComponentValue(const QString& path, const Value& value) {
    if (UIComponent* component = getComponent(path)) component->setValue(value);
}

QString UIComponent::relativeValueField(const UIComponent* relativeUI) const {
    QString own = formatField(valueField()).join('.');
    const auto* holder = dynamic_cast<const UIComponent*>(parent());
    // The name of relativeUI, or of a parent that does not bubble, is left out. For "id" in
    // "customer" in "order", the path relative to "order" is "customer.id".
    if (!holder || !holder->bubble_ || holder == relativeUI) return own;
    return holder->relativeValueField(relativeUI) + '.' + own;
}

Record UIComponent::getAllHasValueFieldComponent() const {
    Record leaves;
    _getAllHasValueFieldComponent(leaves, {});
    return leaves;
}

void UIComponent::_getAllHasValueFieldComponent(const Record& leaves, const QString& prefix) const {
    for (UIComponent* child : lastToFirst(*this)) {
        // A child without a valueField drops the prefix. A nameless leaf is therefore listed under
        // "null", and keys below a nameless container start from that container.
        const QString path =
            child->valueField().isEmpty() ? QString() : joinPath(prefix, child->valueField());
        if (child->complex()) {
            child->_getAllHasValueFieldComponent(leaves, path);
            continue;
        }
        const QString key = path.isEmpty() ? "null" : path;
        // Each key holds a list, so leaves that share a path are all kept, the last child first.
        if (!leaves.has(key)) leaves.set(key, ArrayList());
        ArrayList(leaves[key]).addItem(*child);
    }
}

bool UIComponent::validate(bool showTip) {
    if (complex()) {
        // Stops at the first child that fails, so one call shows the tip of one field, in the
        // order of the children.
        return std::ranges::all_of(childrenOf(),
                                   [&](UIComponent* child) { return child->validate(showTip); });
    }
    const QString text = getValidateValue().toString();
    // An empty text depends on required() alone; the expression is tried only on text that is
    // there.
    const bool valid = text.isEmpty() ? !required() : reg().isEmpty() || RegExps::validateByName(reg(), text);
    if (!valid && showTip) {
        const QString tip = validateTip();
        Alert::show(tip.isEmpty() && text.isEmpty() ? valueField() + "不允许为空！" : tip);
    }
    return valid;
}

QString UIComponent::validateTip() const {
    return rarely().validateTip.isEmpty() ? RegExps::getTip(reg()) : rarely().validateTip;
}

}  // namespace kelo
