#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::home {

class MenuItem;

/// The home tab's four parenting entries, two by two. Each opens a card that leads on to its feature.
class Menu : public UIComponent {
public:
    Menu();

    /// The guidance for each age, which "初为父母" shows.
    ArrayList arr2;

    void refresh() override;
    /// The card of the tapped cell.
    void viewDetail(UIComponent& cell);
    /// The "初为父母" description for the current baby's age.
    QString getContent() const;

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    void addCells();

    std::vector<Ref<MenuItem>> cells_;
};

}  // namespace yumo::home
