#pragma once

#include "app/form_page.h"

namespace yumo::event {

/// The page "我要参加": who to reach, how many come, notes; "参加" signs the current baby up.
class EventJoin : public FormPage {
public:
    explicit EventJoin(const Value& event);

    /// What "参加" does: checks the rows and signs the current baby up.
    void join();

protected:
    void addRows() override;
    void complete() override;

private:
    void joined(const Value& baby);
};

}  // namespace yumo::event
