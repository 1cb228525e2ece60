#pragma once

#include <vector>

#include "platform/value/object.h"

namespace platform {

class Node;
class NodeEvent;

/// A target and its ancestors, fixed before any handler runs, so that handlers may rearrange the tree.
class EventPath {
public:
    explicit EventPath(Node& target);

    Node& target() const;

    /// Hands the event to each node until it is stopped, then to the target's default action. Every node is
    /// served in a turn of its own, so one failing handler does not keep the event from the others.
    void dispatch(NodeEvent& event) const;

private:
    std::vector<Ref<Node>> nodes_;
};

}  // namespace platform
