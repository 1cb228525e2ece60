#pragma once

#include <QString>
#include <memory>
#include <utility>

#include "platform/media/printer.h"

namespace platform {

/// The system's printers, chosen in a print dialog.
class DesktopPrinter : public Printer {
public:
    /// Given a file, it asks nothing and prints each job there as a PDF.
    explicit DesktopPrinter(QString pdfFile = {}) : pdfFile_(std::move(pdfFile)) {}

    std::unique_ptr<PrintJob> startJob() override;

private:
    QString pdfFile_;
};

}  // namespace platform
