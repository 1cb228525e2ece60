#pragma once

#include <QSizeF>
#include <functional>
#include <memory>

class QPainter;

namespace platform {

/// Pages on their way to a printer. A job that is dropped before `send` prints nothing.
class PrintJob {
public:
    /// How fine text and bitmaps are rendered for paper: close to 300 dots per inch.
    static constexpr double kDotsPerPoint = 4;

    virtual ~PrintJob() = default;

    /// The printable area, in points.
    virtual QSizeF pageSize() const = 0;
    /// Adds a page, which `paint` draws at once, in points.
    virtual void addPage(const std::function<void(QPainter&)>& paint) = 0;
    virtual void send() = 0;
};

/// The device's printing service.
class Printer {
public:
    virtual ~Printer() = default;

    /// Asks the user where to print and waits for the answer. Null when they cancel or nothing can print.
    virtual std::unique_ptr<PrintJob> startJob() = 0;
};

}  // namespace platform
