#pragma once

#include <QString>

namespace platform {

/// The device's web browser.
class Browser {
public:
    virtual ~Browser() = default;

    virtual void open(const QString& url) = 0;
};

}  // namespace platform
