#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "framework/component/ui_component.h"

namespace kelo {

/// What `Alert` shows: the tip picture, the message and a row of buttons. Each line of the message past the
/// first makes the box a line taller, as long as the box stays within the screen.
class AlertBox : public UIComponent {
public:
    using PressHandler = std::function<void(const QString& label)>;

    AlertBox(QString text, QStringList buttonLabels, PressHandler press);

    void refresh() override;

private:
    void addMessage();
    void addButtons();
    void addButton(int index, double x, double buttonWidth);

    QString text_;
    QStringList buttonLabels_;
    PressHandler press_;
};

/// Whole widths for `count` buttons that fill a row with `gap` between them; the outer two share the rest.
std::vector<int> alertButtonWidths(double rowWidth, int count, double gap);

}  // namespace kelo
