/*
 * Records each page as a picture and replays them all on the printer when the job is sent.
 * Starting a job settles the printer first, by PDF file or dialog, because the page size that
 * callers lay out for is read from it.
 */
#include "platform/media/desktop_printer.h"

#include <QDebug>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr double kPointsPerInch = 72;

/// Records its pages, because Qt cannot take back a page that a printer has been given.
class RecordedJob : public PrintJob {
public:
    QPrinter& printer() { return printer_; }

    QSizeF pageSize() const override { return printer_.pageRect(QPrinter::Point).size(); }

    void addPage(const std::function<void(QPainter&)>& paint) override {
        QPicture page;
        QPainter painter(&page);
        painter.scale(kDotsPerPoint, kDotsPerPoint);
        paint(painter);
        painter.end();
        pages_.push_back(page);
    }

    void send() override {
        // Taking the pages out makes a second send do nothing. An empty job returns before the
        // painter begins, which would already start a print job.
        const std::vector<QPicture> pages = std::exchange(pages_, {});
        if (pages.empty()) return;
        QPainter painter;
        if (!painter.begin(&printer_)) {
            qWarning() << "Could not print";
            return;
        }
        // A recording is replayed as if its units were the screen's pixels.
        const double scale = pages.front().logicalDpiX() / kPointsPerInch / kDotsPerPoint;
        // With a recording at 96 dots per inch, a length of 72 points is replayed as 72 * 96 / 72
        // = 96 units, which is one inch.
        painter.scale(scale, scale);
        for (const QPicture& page : pages) {
            // Beginning the painter has already opened the first page, so a new one is needed only
            // before the others.
            if (&page != &pages.front()) printer_.newPage();
            painter.drawPicture(0, 0, page);
        }
    }

private:
    QPrinter printer_{QPrinter::HighResolution};
    std::vector<QPicture> pages_;
};

}  // namespace

std::unique_ptr<PrintJob> DesktopPrinter::startJob() {
    auto job = std::make_unique<RecordedJob>();
    if (!pdfFile_.isEmpty()) {
        job->printer().setOutputFormat(QPrinter::PdfFormat);
        job->printer().setOutputFileName(pdfFile_);
    } else if (QPrintDialog(&job->printer()).exec() != QDialog::Accepted) {
        // Null tells the caller that the user dismissed the dialog.
        return nullptr;
    }
    return job;
}

}  // namespace platform
