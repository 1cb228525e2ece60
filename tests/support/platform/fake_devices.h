#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

#include "platform/device/browser.h"
#include "platform/media/camera.h"
#include "platform/media/photo_library.h"
#include "platform/media/printer.h"

namespace test {

/// The user's answers to a photo chooser or a camera, given beforehand. With none left, the user cancels.
class PictureScript {
public:
    /// The next request is answered with a file of these bytes.
    void willDeliver(QByteArray bytes) { pictures_.push_back(std::move(bytes)); }
    int requestCount() const { return requestCount_; }

protected:
    void answer(platform::MediaCallback done);

private:
    std::deque<QByteArray> pictures_;
    int requestCount_ = 0;
};

class FakePhotoLibrary : public platform::PhotoLibrary, public PictureScript {
public:
    bool isAvailable() const override { return available; }
    void browse(QSize largest, platform::MediaCallback done) override;

    bool available = true;
    QSize lastLargest;
};

class FakeCamera : public platform::Camera, public PictureScript {
public:
    bool isAvailable() const override { return available; }
    void capture(platform::MediaCallback done) override { answer(std::move(done)); }

    bool available = false;
};

class FakeBrowser : public platform::Browser {
public:
    void open(const QString& url) override { opened.append(url); }

    QStringList opened;
};

/// Prints into images, one pixel a point.
class FakePrinter : public platform::Printer {
public:
    std::unique_ptr<platform::PrintJob> startJob() override;

    bool available = true;
    QSize pageSize{600, 800};
    /// The pages of all jobs that were sent.
    std::vector<QImage> pages;
};

}  // namespace test
