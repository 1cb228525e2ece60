#pragma once

#include <QSize>
#include <QtGlobal>
#include <list>

namespace platform {

/// One budget for all the pixels kept beyond a frame: decoded pictures and the raster copies of drawings,
/// sized to a few screens. Beyond it, what was drawn longest ago gives its pixels back; a raster copy also
/// does once it has not been drawn for a while, so that rows out of sight hold none.
class PixelBudget {
public:
    /// Something that keeps pixels and can give them back, to make them again when it is drawn next.
    class Holder {
    public:
        Holder() = default;
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        virtual ~Holder() { leave(); }

        qsizetype heldBytes() const { return bytes_; }

    protected:
        /// Counts `bytes` in place of what was counted, as drawn now; others may give theirs back first.
        void hold(qsizetype bytes);
        /// Drawn now: the last to give its pixels back.
        void touch();
        /// No longer counted.
        void leave();
        /// Lets go of the pixels; `leave` is already done.
        virtual void giveBack() = 0;
        /// Whether the pixels go back after some frames without being drawn, budget or not.
        virtual bool agesOut() const { return false; }

    private:
        friend class PixelBudget;
        std::list<Holder*>::iterator place_;
        qsizetype bytes_ = 0;
        long long drawnInFrame_ = 0;
    };

    /// A budget of some screens of this size in pixels.
    static void fitTo(QSize screen);
    static qsizetype limit();
    static qsizetype heldBytes();
    /// To be called after each frame: what ages out and was last drawn long enough ago goes back.
    static void frameDrawn();

private:
    static void makeRoom(qsizetype bytes);
};

}  // namespace platform
