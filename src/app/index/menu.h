#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::index {

/// The tab bar: four tabs, of which that of its own stack is lit, and the raised button that writes a diary.
class Menu : public UIComponent {
public:
    Menu();

    /// Switches to the stack that the tab names.
    static void iconClick(UIComponent& tab);

    void refresh() override;
    void drawSkin() override;
    bool sizeChange(double width, double height) override;

private:
    QPointF bumpCentre() const;
    void addTab(const QString& caption, const QString& picture);
    void layout();

    Ref<UIComponent> writeButton_;
    std::vector<Ref<UIComponent>> tabs_;
};

}  // namespace yumo::index
