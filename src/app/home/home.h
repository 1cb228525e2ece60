#pragma once

#include "app/app_types.h"
#include "framework/component/images_viewer.h"
#include "framework/component/v_group.h"

namespace kelo {
class Image;
class ImagesViewer;
}  // namespace kelo

namespace yumo::home {

class Menu;

/// The home tab's body: the banner of current events, the parenting menu, the current baby's counters and
/// the block of its growth tasks in progress. A pull down reloads the tasks and the counters; a pull up asks
/// the task block for more.
class Home : public VGroup {
public:
    Home();

    /// The body built last, while it lives.
    static Home* current();
    /// Seven shortcuts {label, icon, classPath}.
    static ArrayList menus();
    /// Shows the current baby's counters again, after they have changed on the phone.
    static void refreshTaskInfo();
    /// Shows the current baby's name again, after it was saved.
    static void refreshBabyName();

    void refresh() override;
    void destory() override;
    /// Writes the five counters from the current baby.
    void refreshMiddleUI();
    /// The banner's tap: opens the event of the tapped picture.
    void viewEvent(ImagesViewer& viewer, Image& picture);

    /// The block of growth tasks, or null while its class is not there.
    UIComponent* taskBlock() const { return taskBlock_.get(); }
    ImagesViewer* banner() const { return banner_.get(); }

private:
    void addBanner();
    void addMenu();
    void addCounters();
    /// Gives the name line what the count at its right leaves of the row, so that a long name is not cut.
    void fitNameBesideCount();
    void addTaskBlock();
    void scrollRefresh(bool pulledDown);
    /// Runs a method of the task block by its name, when the block has one.
    void callTaskBlock(const QString& method);
    void showEvents(const Value& events);
    void add();
    void viewMoreTask();

    Ref<ImagesViewer> banner_;
    Ref<Menu> menu_;
    Ref<UIComponent> counters_;
    Ref<UIComponent> taskBlock_;
};

}  // namespace yumo::home
