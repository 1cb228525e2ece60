/*
 * Lays out a record's text and, below it, a grid of square thumbnails, then sets the view's height
 * from where they end. refresh() passes a running lower edge along: addText() and addGrid() each
 * answer where their part stops, and the next part or the bottom margin starts there. Width, data
 * and options have to be set beforehand, since all positions derive from them.
 */
#include "app/content_image_viewer.h"

#include <algorithm>

#include "app/tool.h"

namespace yumo {
namespace {

constexpr int kColumns = 3;
constexpr int kMostThumbnails = 9;
constexpr double kLeading = 15;
constexpr double kGapBelowText = 5;

}  // namespace

void ContentImageViewer::refresh() {
    UIComponent::refresh();
    const Value files = data()["files"];
    const QString content = data()["content"].toString();
    // A record without pictures shows its text even when needContent is off.
    const bool showsText = !content.isEmpty() && (options_.needContent || files.size() == 0);

    double end = showsText ? addText(content) : options_.top;
    if (files.size() > 0) end = addGrid(files, showsText ? end + scaled(kGapBelowText) : end);
    // With nothing to show the height is 0, without the margins.
    sizeChange(width(), numChildren() > 0 ? end + options_.bottom : 0);
}

Image& ContentImageViewer::createImage(const Value& source, double width, double height, double x, double y,
                                       UIComponent* parent) {
    return Tool::createImage2(source, width, height, x, y,
                              {prop::data = data(), prop::fillMode = FillMode::Clip}, parent,
                              options_.needImageClick ? Handler(&Tool::viewImage) : Handler());
}

/// Answers where the text ends.
double ContentImageViewer::addText(const QString& content) {
    Label& text = Tool::createParagraph(content, innerWidth(), options_.left, options_.top,
                                        {prop::leading = scaled(kLeading), prop::border = border()}, this);
    text.fitHeight(options_.contentHeight);
    return text.bottomEdge();
}

/// Answers where the grid ends.
double ContentImageViewer::addGrid(const Value& files, double top) {
    const int count = std::min(files.size(), kMostThumbnails);
    // Four pictures form a square of two by two; the side is still a third of the width, so the
    // right column stays free.
    const int columns = count == 4 ? 2 : kColumns;
    // An inner width of 308 with gaps of 4 gives sides of 100 and steps of 104; index 5 of 9 then
    // sits in row 1, column 2.
    const double side = (innerWidth() - (kColumns - 1) * options_.imgGap) / kColumns;
    const double step = side + options_.imgGap;
    double end = top;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int column = index % columns;
        // The last thumbnail lies in the lowest row, so its bottom edge is the grid's.
        end = createImage(files[index], side, side, options_.left + column * step, top + row * step, this)
                  .bottomEdge();
    }
    return end;
}

}  // namespace yumo
