#include "support/platform/fake_devices.h"

#include <QPainter>
#include <optional>
#include <utility>

#include "platform/device/host.h"
#include "platform/device/tasks.h"

namespace test {
namespace {

class ImageJob : public platform::PrintJob {
public:
    explicit ImageJob(FakePrinter& printer) : printer_(printer) {}

    QSizeF pageSize() const override { return printer_.pageSize; }

    void addPage(const std::function<void(QPainter&)>& paint) override {
        QImage& page = pages_.emplace_back(printer_.pageSize, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        paint(painter);
    }

    void send() override {
        for (const QImage& page : std::exchange(pages_, {})) printer_.pages.push_back(page);
    }

private:
    FakePrinter& printer_;
    std::vector<QImage> pages_;
};

}  // namespace

void PictureScript::answer(platform::MediaCallback done) {
    ++requestCount_;
    std::optional<QByteArray> picture;
    if (!pictures_.empty()) {
        picture = pictures_.front();
        pictures_.pop_front();
    }
    platform::Host::current().tasks().post([picture, done = std::move(done)] {
        done(picture ? &platform::create<platform::MediaItem>(*picture) : nullptr);
    });
}

void FakePhotoLibrary::browse(QSize largest, platform::MediaCallback done) {
    lastLargest = largest;
    answer(std::move(done));
}

std::unique_ptr<platform::PrintJob> FakePrinter::startJob() {
    return available ? std::make_unique<ImageJob>(*this) : nullptr;
}

}  // namespace test
