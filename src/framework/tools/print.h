#pragma once

#include <QRectF>
#include <memory>
#include <optional>
#include <vector>

#include "framework/types.h"
#include "platform/display/node.h"
#include "platform/media/node_printing.h"
#include "platform/media/printer.h"

namespace kelo {

/// A print job that scales each object to fill its page, and gives it its scale back afterwards.
class Print : public platform::Object {
public:
    /// Asks the user where to print; false when they cancel or nothing can print.
    bool start();

    /// In points; 0 unless the job is started.
    double pageWidth() const { return job_ ? job_->pageSize().width() : 0; }
    double pageHeight() const { return job_ ? job_->pageSize().height() : 0; }

    /// Prints the area, by default all of the object, as one page; without options, as a bitmap. Throws when
    /// the job is not started or the area is empty. An object has one frame, whatever `frameNum` asks for.
    void addPage(platform::Node& sprite, std::optional<QRectF> printArea = {},
                 std::optional<platform::PrintOptions> options = {}, int frameNum = 0);
    /// Ends the job.
    void send();

private:
    struct FormerScale {
        Weak<platform::Node> node;
        double x;
        double y;
    };

    void rememberScale(platform::Node& node);

    std::unique_ptr<platform::PrintJob> job_;
    std::vector<FormerScale> formerScales_;
};

}  // namespace kelo
