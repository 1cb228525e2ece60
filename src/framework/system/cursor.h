#pragma once

#include <QString>

namespace kelo {

/// The pointer's shape, by name. The design mode sets it for the zone under the pointer and reads it back.
class Cursor {
public:
    static constexpr const char* hand = "hand";
    static constexpr const char* button = "button";
    static constexpr const char* auto_ = "auto";
    static constexpr const char* ibeam = "ibeam";
    static constexpr const char* move = "move";
    static constexpr const char* hand_clench = "hand_clench";
    static constexpr const char* horizontal = "horizontal";
    static constexpr const char* vertical = "vertical";
    static constexpr const char* leftTop_rightBottom = "leftTop_rightBottom";
    static constexpr const char* rightTop_leftBottom = "rightTop_leftBottom";
    static constexpr const char* toLeft = "toLeft";
    static constexpr const char* toRight = "toRight";

    /// The name last set.
    static QString cursor();
    /// The empty text means "auto".
    static void setCursor(const QString& name);
    static void show();
    static void hide();

private:
    struct Registered {
        const char* name;
        /// Null for the platform's own shapes; the empty text for a name that has no shape yet.
        const char* value;
    };
    /// The names that a shape stands behind. Nothing reads it, and no shape is registered with the
    /// platform, so the names beyond its own shapes change nothing.
    static constexpr Registered resiteredCursors[] = {
        {"arrow", nullptr},
        {auto_, nullptr},
        {button, nullptr},
        {hand, nullptr},
        {ibeam, nullptr},
        {move, ""},
        {hand_clench, ""},
        {horizontal, ""},
        {vertical, ""},
        {leftTop_rightBottom, ""},
        {rightTop_leftBottom, ""},
        {toLeft, ""},
        {toRight, ""},
    };
};

}  // namespace kelo
