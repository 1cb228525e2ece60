#pragma once

#include <QDateTime>

#include "framework/component/ui_component.h"

namespace kelo {

class Alert;
class Applications;
class Busy;
class DragManager;
class PopUp;
class PopUpWindow;

/// The root component. It fills the stage with six layers, from the bottom: the screen stacks, windows,
/// pop-ups, the message box, the busy overlay and the drag layer.
class KeloSystem : public UIComponent {
public:
    /// Milliseconds by which the server's clock is taken to be ahead of the device's.
    static constexpr double timeLag = 0;

    /// Throws when there is a root already.
    KeloSystem();
    ~KeloSystem() override;

    static bool exists();
    /// Throws when there is none.
    static KeloSystem& current();

    /// @name The entry object's values
    /// @{
    static bool isInstalledApp();
    static bool isPhone();
    static bool debug();
    static QString inetAddress();
    static Record urlParameters();
    static QString rootUrl();
    /// @}

    /// The operating system, and the runtime in parentheses.
    static QString version();
    /// "Now" for whatever is compared with the server's dates.
    static double serverTime();
    static QDateTime serverDate();
    static QString getServerDateTime(const QString& format = "yyyy-MM-dd HH:mm:ss");
    /// Sent with every call. This client never has one.
    static Value loginuid() { return nullptr; }
    /// Hands freed memory back to the system.
    static void gc();

    /// Scales the style, lays the layers and has the entry object open the first screen.
    void refresh() override;
    bool sizeChange(double width, double height) override;

    /// @name The layers, from the bottom; null until the first `refresh`
    /// @{
    Applications* apps() const;
    PopUpWindow* popupwin() const;
    PopUp* popup() const;
    Alert* alert() const;
    Busy* busy() const;
    DragManager* dragManager() const;
    /// @}

protected:
    /// The root's pointer handlers. They do nothing themselves: that the root listens is what lets a drag
    /// that began anywhere be followed and ended wherever the pointer goes.
    virtual void downHander(UIComponent& component, PointerEvent& event);
    virtual void upHander(UIComponent& component, PointerEvent& event);
    virtual void moveHander(UIComponent& component, PointerEvent& event);
    virtual void outHander(UIComponent& component, PointerEvent& event);

private:
    template <class T>
    Ref<T> addLayer();
    void listenToThePointer();
    /// The highest overlay that shows and is modal; the stage gives keys to nothing beneath it.
    const platform::Node* topModalLayer() const;

    Ref<Applications> apps_;
    Ref<PopUpWindow> popupwin_;
    Ref<PopUp> popup_;
    Ref<Alert> alert_;
    Ref<Busy> busy_;
    Ref<DragManager> dragManager_;
};

/// The size of the root.
double screenWidth();
double screenHeight();

}  // namespace kelo
