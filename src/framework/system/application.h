#pragma once

#include "framework/component/group.h"

namespace kelo {

/// A screen stack: a pile of pages, of which the top one shows. Its `name` is the title of its first page.
///
///     application()->addPage(create<DetailPage>(record));
class Application : public Group {
public:
    Application();

    /// The stack on screen; empty when there is none.
    static Ref<Application> current();
    /// Shows a new stack that holds the page, even when one of that name is open.
    static Application& open(UIComponent& page);
    /// The oldest stack of that name, or null.
    static Application* getApp(const QString& name);
    static void closeAll();
    /// The page of a stack that holds the node, or the window or pop-up when it lies in another of the root's
    /// layers; null while it lies in none.
    static UIComponent* pageOf(const platform::Node& node);

    void refresh() override;

    /// The top page; null for an empty stack.
    UIComponent* getLastChild() const { return pageFromTop(0); }
    /// The page `depth` places below the top one, if it is a `T`: with 1, the page that opened the top one.
    template <class T = UIComponent>
    T* pageFromTop(int depth) const {
        const int index = numChildren() - 1 - depth;
        return index >= 0 ? dynamic_cast<T*>(&getChildAt(index)) : nullptr;
    }

    /// Gives the page the stack's size, puts it on top and refreshes it.
    void addPage(UIComponent& page);
    /// Brings the stack to the screen.
    void show();
    /// Pops the top page, running its `beforeBack`. Answers false on the first page.
    bool back();
    /// These remove pages without `beforeBack`.
    void backToFirst() { backTo(0); }
    void backTo(int index);
    /// Tears the stack down; the caller shows or opens the next one.
    void close();
};

}  // namespace kelo
