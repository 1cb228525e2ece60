#pragma once

#include "framework/system/overlay.h"
#include "platform/device/timer.h"

namespace kelo {

class Text;

/// The spinner shown while the app waits. It takes every tap and the back key. It keeps no count: any `close`
/// hides it, however many callers are still waiting.
class Busy : public Overlay {
public:
    static constexpr Color kDotColor = 0xA6A6A6;

    Busy();

    /// The first one made.
    static Busy& global();

    void show(Color color = kDotColor, bool showText = false);
    void close();
    /// Gives the text under the spinner a stored description, and redraws it.
    void setTextStoreData(const Value& description);

    void refresh() override;
    void layout() override;
    void destory() override;
    /// The spinner comes and goes with every call to the server, and the keyboard is not to come and go
    /// with it; its veil shows the screen beneath as it is.
    bool modal() const override { return false; }

private:
    void draw(Color color);
    void tick();

    Ref<platform::Shape> busy_;
    Ref<Text> text_;
    platform::Timer timer_;
};

}  // namespace kelo
