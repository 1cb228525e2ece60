#pragma once

#include <QString>

#include "server/types.h"

namespace standin::demo {

/// Composes the formatted content of a task's guidance or an event, block by block.
class RichText {
public:
    /// A bold heading in the accent colour over plain text.
    RichText& section(const QString& heading, const QString& text);
    /// A demo picture, centred.
    RichText& picture(const QString& name);
    RichText& video(const QString& name);

    List blocks() const { return List(blocks_); }

private:
    Array blocks_;
};

}  // namespace standin::demo
