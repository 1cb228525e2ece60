#pragma once

namespace kelo {

/// The motion of a container's content along one axis. Speeds are in units a frame, positive where the
/// finger moved right or down, which lowers the offset.
struct ScrollAxis {
    bool enabled = false;
    /// The point of the content shown at the edge of the display area. Out of range while it overshoots.
    double offset = 0;
    double max = 0;
    double speed = 0;

    bool inRange() const { return offset >= 0 && offset <= max; }
    /// Answers whether the position had to be brought into range.
    bool moveTo(double position);
    /// Brings the offset within `allowance` of the range, and answers whether it had to.
    bool calculateScroll(double allowance);

    /// Follows the finger; beyond either end only by a quarter.
    void drag(double distance);
    void release(double releaseSpeed) { speed = releaseSpeed; }
    /// Answers whether there is speed left for another `glide`.
    bool keepsGliding();
    void glide(double friction);
    void startSpringBack();
    /// Answers whether the axis is back in range.
    bool springBack();
};

}  // namespace kelo
