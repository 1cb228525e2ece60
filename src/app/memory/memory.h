#pragma once

#include <functional>

#include "app/paged_list.h"

namespace yumo::memory {

class MemoryItem;

/// The timeline of everything recorded for the current baby, newest first, five entries a page, filtered
/// by the labels that the top bar offers. It tells the bar which entry is at the top of the view.
class Memory : public PagedList {
public:
    static constexpr const char* kBackground = "images/memory/background.png";

    Memory();

    /// The live timeline, while there is one.
    static Memory* current();
    /// Puts a record just saved at the top of the live timeline; nothing while there is none.
    static void addDiary(const Value& entry);

    /// Called with the entry at the top of the view, after every scroll update.
    void setUpdateComplete(std::function<void(const Value&)> hook) { updateComplete_ = std::move(hook); }
    /// The labels sent with every load: one per filter key, and `dateline`.
    const Record& currentCondition() const { return currentCondition_; }
    /// Opens the choices of a filter label of the top bar, and loads again when the choice changes.
    void query(UIComponent& label);
    void viewDetail(UIComponent& item, PointerEvent& event);
    /// The entries shown, in order.
    ArrayList dataProvider() const;

    void refresh() override;
    void updateScroll(bool showBar = false) override;

protected:
    void requestFirstPage(const ResultHandler& result, const Function& unreachable) override;
    void requestNextPage(const ResultHandler& result) override;
    void showFirstPage(const Value& entries) override;
    void showNextPage(const Value& entries) override;

private:
    MemoryItem& createItem(const Value& entry, int index = -1);
    void openIllness(const Value& entry);
    void addAxis();

    Record currentCondition_;
    std::function<void(const Value&)> updateComplete_;
    Ref<UIComponent> axis_;
};

}  // namespace yumo::memory
