#pragma once

#include <QStringList>
#include <deque>

#include "framework/system/overlay.h"

namespace kelo {

/// The one modal message box. Only its buttons close it; a message that comes meanwhile waits its turn.
class Alert : public Overlay {
public:
    Alert();

    /// The first one made.
    static Alert& global();

    /// `click` may take the label of the pressed button. Without labels there is one button, "确定".
    static void show(const QString& text, const Function& click = {}, const QStringList& buttonLabels = {});

    void refresh() override;
    void layout() override;

private:
    struct Request {
        QString text;
        Function click;
        QStringList buttonLabels;
    };

    void open(const Request& request);
    void press(const QString& label);

    std::deque<Request> alerts_;
    Function buttonClick_;
    Ref<UIComponent> box_;
};

}  // namespace kelo
