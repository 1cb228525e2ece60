#pragma once

#include "app/app_types.h"
#include "app/paged_list.h"
#include "framework/component/page.h"

namespace yumo::health {

class IllCaseItem;

/// The cards of the illness cases, in the server's order. Only a pull down loads them again.
class IllCaseList : public PagedList {
public:
    IllCaseList();

    void refresh() override;

    /// A card for the record, at the end or at the top.
    void createIllCaseItem(const Value& record, bool toFirst = false);
    /// Redraws the cards of the record's `id`.
    void updateIllCase(const Value& record);

protected:
    void requestFirstPage(const ResultHandler& result, const Function& unreachable) override;
    void requestNextPage(const ResultHandler& result) override;
    void showFirstPage(const Value& cases) override;
    void showNextPage(const Value& cases) override;

private:
    void viewDetail(const UIComponent& card);
};

/// The illness-case record "病历卡": the cases, and "添加" for a new one. Opened by its class path.
class IllCases : public Page {
    KELO_CLASS

public:
    IllCases();

    /// The list made last, while it lives.
    static IllCases* current();
    /// Appends a card for the record to the live list.
    static void addIllCase(const Value& record);
    /// Redraws, in the live list, every card of the record's `id`.
    static void updateIllCase(const Value& record);

    void createIllCaseItem(const Value& record, bool toFirst = false);

private:
    Ref<IllCaseList> list_;
};

}  // namespace yumo::health
