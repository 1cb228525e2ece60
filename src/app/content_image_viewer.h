#pragma once

#include <optional>

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Image;
}

namespace yumo {

/// The `content` of a record, and below it up to nine of its `files` as square thumbnails.
///
/// The record is the view's `data`, with `files` already an array. Set the width and refresh once; the view
/// then has the height of what it shows.
class ContentImageViewer : public UIComponent {
public:
    struct Options {
        double top = 0;
        double bottom = 0;
        double left = 0;
        double right = 0;
        double imgGap = scaled(4);
        /// Whether a tap on a thumbnail opens the picture viewer.
        bool needImageClick = true;
        /// Whether the text shows even when there are pictures.
        bool needContent = true;
        /// Where the text is cut.
        std::optional<double> contentHeight;
        /// The record's table, which the view only keeps.
        QString path = "yumo_baby_diary";
    };

    ContentImageViewer() = default;
    explicit ContentImageViewer(Options options) : options_(std::move(options)) {}

    Options& options() { return options_; }

    void refresh() override;
    Image& createImage(const Value& source, double width, double height, double x, double y,
                       UIComponent* parent);

private:
    double innerWidth() const { return width() - options_.left - options_.right; }
    double addText(const QString& content);
    double addGrid(const Value& files, double top);

    Options options_;
};

}  // namespace yumo
