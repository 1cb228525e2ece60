/*
 * Keeps a node and its ancestors in a list, innermost first, with a Ref to each, and walks that
 * list to deliver an event.
 */
#include "platform/input/event_path.h"

#include "platform/display/layer.h"
#include "platform/input/events.h"

namespace platform {

EventPath::EventPath(Node& target) {
    for (Node* node = &target; node; node = node->parent()) nodes_.emplace_back(node);
}

Node& EventPath::target() const {
    return *nodes_.front();
}

void EventPath::dispatch(NodeEvent& event) const {
    for (const Ref<Node>& node : nodes_) {
        runTurn([&] { node->handleEvent(event); });
        if (event.isStopped()) break;
    }
    // Stopping the event does not skip this step; only preventDefault does.
    if (!event.isDefaultPrevented()) runTurn([&] { target().defaultAction(event); });
}

}  // namespace platform
