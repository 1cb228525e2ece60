#include <QDebug>
#include <cmath>

#include "framework/component/container.h"
#include "framework/system/alert.h"
#include "framework/tools/print.h"

// Printing the content, which may be longer than the container, in pages.
namespace kelo {

void Container::print(Print* job) {
    _print(getContent(), job);
}

void Container::_print(UIComponent& view, Print* job) {
    if (job) {
        try {
            job->addPage(view);
        } catch (const std::exception& failure) {
            Alert::show(QString::fromUtf8(failure.what()));
        }
        return;
    }
    Print own;
    if (!own.start()) return Alert::show("打印机无法启动!");

    const std::optional<QRectF> shown = content_->viewport();
    view.beginPrint();
    content_->setViewport(QRectF(0, 0, content_->width(), content_->height()));
    // The page size belongs to the container: the view it prints is only its inner layer.
    const double pageWidth = printPageWidth();
    const double pageHeight = printPageHeight();
    const int pages = std::max(1, static_cast<int>(std::ceil((view.height() - 0.1) / pageHeight)));
    for (int page = 0; page < pages; ++page) {
        try {
            own.addPage(view, QRectF(0, pageHeight * page, pageWidth, pageHeight));
        } catch (const std::exception& failure) {
            qDebug().noquote() << "打印失败：" << failure.what();
            break;
        }
    }
    own.send();
    view.endPrint();
    content_->setViewport(shown);
}

}  // namespace kelo
