#pragma once

#include "app/app_types.h"
#include "framework/component/page.h"

namespace yumo::index {

/// The captions of the bottom tabs, which are also the names of their stacks.
namespace tab {
inline constexpr const char* home = "首页";
inline constexpr const char* feed = "动态";
inline constexpr const char* memory = "回忆";
inline constexpr const char* mine = "我的";
}  // namespace tab

/// The main screen: the first page of a tab's stack. Its title picks what it shows above the tab bar.
class Index : public Page {
    KELO_CLASS

public:
    static constexpr const char* kAppTitle = "Yumodo";

    explicit Index(const QString& title = kAppTitle);

    static void openAfterLogin();
    /// Hides the quick-action overlay, if one was ever shown.
    static void hideAddPopUI();
    /// Shows the current baby's new portrait in the bar of the memory tab, once that tab is open.
    static void updateBabyImage();
    /// Shows the current baby's new nickname in the bar of the memory tab, once that tab is open.
    static void updateBabyName();

    void refresh() override;
    void destory() override;
    /// Shows the quick-action overlay over this screen, below its tab bar.
    void forAdd();
    /// Opens the choices of a filter caption of the memory tab's bar.
    void query(UIComponent& caption);

private:
    void chooseParts();
    void useHome();
    void useFeed();
    void useMemory();
    void useUserCenter();
};

}  // namespace yumo::index
