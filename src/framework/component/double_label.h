#pragma once

#include <QString>
#include <optional>

#include "framework/component/ui_component.h"

namespace kelo {

class Image;
class Label;

/// A row of up to two labels and a picture. The first label is cut with "…" when the row is too narrow,
/// and stays cut when it widens again.
class DoubleLabel : public UIComponent {
    KELO_CLASS

public:
    void refresh() override;
    bool sizeChange(double width, double height) override;
    void layout();

    /// `refresh` makes a child for each of these that is set. Later changes do not reach that child.
    std::optional<QString> lab1;
    std::optional<QString> lab2;
    Value imgPath = nullptr;
    Args labArgs1;
    Args labArgs2;
    Args imgArgs;
    /// The width of the first label; at 0 it fits its text.
    double lab1Width = 0;

private:
    Label& addLabel(const QString& text, const Args& args);
    void addPicture();
    double fitFirstLabel(double room);

    Ref<Label> first_;
    Ref<Label> second_;
    Ref<Image> picture_;
};

}  // namespace kelo
