#pragma once

#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

namespace platform {
class Node;
}

// Reading the display tree the way a parent reads the screen.
namespace test {

/// Visits the node and its descendants in painting order, leaving out what is hidden.
void forEachShown(platform::Node& node, const std::function<void(platform::Node&)>& visit);

/// The text that a text field shows, without blanks at its ends; empty for any other node.
QString shownText(const platform::Node& node);

/// Where a node is on the screen: for a text field its letters, otherwise its box.
QRectF screenRect(const platform::Node& node);
/// What the containers above the node, and the screen's edge, leave of that.
QRectF unclippedRect(const platform::Node& node);

}  // namespace test
