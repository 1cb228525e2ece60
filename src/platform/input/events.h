#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include "platform/value/object.h"

namespace platform {

class Node;

/// One finger yields two families of events: taps listen to the touch family, while scrolling, wheels and
/// sliders listen to the mouse family.
enum class EventType {
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchOver,
    TouchOut,
    TouchTap,
    MouseDown,
    MouseMove,
    MouseUp,
    MouseOver,
    MouseOut,
    MouseWheel,
    Click,
    RightClick,
    ReleaseOutside,
    KeyDown,
    KeyUp,
    TextInput,
    FocusIn,
    FocusOut,
    Resize,
    FullScreen,
};

/// An event that goes to its target and then climbs through the target's ancestors.
class NodeEvent : public Object {
public:
    NodeEvent(EventType type, Node& target) : type_(type), target_(target) {}

    EventType type() const { return type_; }
    /// The innermost node concerned. Shapes and bitmaps are never targets; their layer stands for them.
    Node& target() const { return target_; }

    /// No further node receives the event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

    /// Keeps the target's or the system's own reaction (typing a letter, leaving the app) from happening.
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    EventType type_;
    Node& target_;
    bool stopped_ = false;
    bool defaultPrevented_ = false;
};

class PointerEvent : public NodeEvent {
public:
    PointerEvent(EventType type, Node& target, QPointF stagePosition, int touchId, int wheelSteps = 0)
        : NodeEvent(type, target),
          stagePosition_(stagePosition),
          touchId_(touchId),
          wheelSteps_(wheelSteps) {}

    bool isTouch() const { return type() <= EventType::TouchTap; }
    QPointF stagePosition() const { return stagePosition_; }
    /// The same for every event from one press to its release, and never 0.
    int touchId() const { return touchId_; }
    int wheelSteps() const { return wheelSteps_; }

private:
    QPointF stagePosition_;
    int touchId_;
    int wheelSteps_;
};

/// The system's key codes. Letters and digits have the code of their upper-case ASCII character.
namespace key {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int delete_ = 46;
inline constexpr int back = 16777238;
}  // namespace key

struct KeyStroke {
    int code = 0;
    /// What the key types; empty for other keys.
    QString text;
    bool shift = false;
    bool control = false;
};

class KeyEvent : public NodeEvent {
public:
    KeyEvent(EventType type, Node& target, KeyStroke stroke)
        : NodeEvent(type, target), stroke_(std::move(stroke)) {}

    const KeyStroke& stroke() const { return stroke_; }
    int keyCode() const { return stroke_.code; }

private:
    KeyStroke stroke_;
};

/// Text from the input method: what is now final, and what is still being composed.
class TextInputEvent : public NodeEvent {
public:
    TextInputEvent(Node& target, QString committed, QString preedit)
        : NodeEvent(EventType::TextInput, target),
          committed_(std::move(committed)),
          preedit_(std::move(preedit)) {}

    const QString& committed() const { return committed_; }
    const QString& preedit() const { return preedit_; }

private:
    QString committed_;
    QString preedit_;
};

/// What the input method asks of the node that takes typing.
struct TextInputState {
    /// In the node's own coordinates.
    QRectF caret;
    QString text;
    int caretIndex = 0;
    int anchorIndex = 0;
    bool masked = false;
    bool multiline = false;
};

}  // namespace platform
