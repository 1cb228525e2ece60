/*
 * Tests video, camera and printing on the desktop. Video and camera run in programs of their own,
 * so the tests read this process's threads, loaded libraries and children from /proc to see that
 * nothing is loaded or left behind. Answers arrive through callbacks while the host waits, and the
 * fixtures record them for comparison. Shell scripts take the place of the camera program where a
 * certain answer or failure is wanted.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/media/desktop_camera.h"
#include "platform/media/desktop_printer.h"
#include "platform/media/desktop_video_source.h"
#include "platform/media/picture_codec.h"
#include "support/platform/test_host.h"

namespace platform {
namespace {

/// A line of this process's status, such as "Threads".
int statusOf(const QByteArray& key) {
    // A line reads like "Threads:", a tab and a number. The first word after the colon is taken,
    // which leaves out a unit such as kB. The result is -1 if the file or the key is not there.
    QFile status("/proc/self/status");
    if (!status.open(QFile::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed().split(' ').value(0).toInt();
    }
    return -1;
}

// The maps name the file behind each mapping, so part of a library's name is enough. The result is
// false if they cannot be read.
bool loads(const char* library) {
    QFile maps("/proc/self/maps");
    return maps.open(QFile::ReadOnly) && maps.readAll().contains(library);
}

/// The ids of the processes that this one started and that still run.
QByteArray childProcesses() {
    // The task with the process's own id is the main thread, so these are the children started
    // from it. A failed read gives "unknown", which cannot pass for having no children.
    QFile children(QString("/proc/self/task/%1/children").arg(QCoreApplication::applicationPid()));
    return children.open(QFile::ReadOnly) ? children.readAll().trimmed() : "unknown";
}

class DesktopVideo : public testing::Test {
protected:
    void play() {
        stream_->play(QUrl::fromLocalFile(YUMODO_TEST_FOLDER "/platform/media/one_second.mp4").toString());
    }

    bool waitFor(VideoStatus status, int times = 1) {
        // Counts over the whole history, so waiting for a second end takes times = 2; the first
        // one stays in the list.
        return host_.waitUntil([&] { return std::ranges::count(statuses_, status) >= times; });
    }

    test::TestHost host_;
    std::vector<VideoMetadata> metadata_;
    std::vector<VideoStatus> statuses_;
    QImage frame_;
    // Declared after the host and the records that its callbacks write to, so it is destroyed
    // before them.
    std::unique_ptr<VideoStream> stream_ = createStream(DesktopVideoSource(host_.tasks()));

    std::unique_ptr<VideoStream> createStream(DesktopVideoSource source) {
        // The source is a local that dies on return, while the stream lives on.
        return source.createStream({
            .metadata = [this](const VideoMetadata& metadata) { metadata_.push_back(metadata); },
            .status = [this](VideoStatus status) { statuses_.push_back(status); },
            .frame = [this](const QImage& frame) { frame_ = frame; },
        });
    }
};

TEST_F(DesktopVideo, PlaysToTheEndAndAgainAfterASeek) {
    play();
    ASSERT_TRUE(waitFor(VideoStatus::Ended));
    ASSERT_EQ(metadata_.size(), 1);
    EXPECT_NEAR(metadata_[0].duration, 1, 0.1);
    EXPECT_EQ(metadata_[0].pictureSize, QSize(64, 48));
    // Within 16 of the colour, as video compression does not keep it exactly.
    EXPECT_NEAR(frame_.pixelColor(32, 24).blue(), 0xED, 16);
    EXPECT_NEAR(frame_.pixelColor(32, 24).red(), 0x17, 16);

    stream_->seek(0);
    ASSERT_TRUE(waitFor(VideoStatus::Ended, 2));

    // A seek restarts an ended video, and the pause must catch it before it ends again.
    stream_->seek(0);
    stream_->pause();
    ASSERT_TRUE(waitFor(VideoStatus::Paused));
    EXPECT_LT(stream_->time(), 0.5);
    stream_->resume();
    ASSERT_TRUE(waitFor(VideoStatus::Ended, 3));
    // Seeks add no status of their own, and Started comes once for the whole stream.
    EXPECT_EQ(statuses_, (std::vector{VideoStatus::Started, VideoStatus::Ended, VideoStatus::Ended,
                                      VideoStatus::Paused, VideoStatus::Resumed, VideoStatus::Ended}));
    EXPECT_EQ(metadata_.size(), 1);
}

TEST_F(DesktopVideo, WhatCannotBePlayedCloses) {
    stream_->play("http://127.0.0.1:1/gone.mp4");
    EXPECT_TRUE(waitFor(VideoStatus::Closed));
    EXPECT_TRUE(metadata_.empty());
}

TEST_F(DesktopVideo, AMissingOrFailingProgramCloses) {
    for (const char* program : {"/nonexistent/yumodo-video", "/bin/false"}) {
        // Without this, the Closed of the first round would satisfy the wait of the second.
        statuses_.clear();
        stream_ = createStream(DesktopVideoSource(host_.tasks(), program));
        play();
        EXPECT_TRUE(waitFor(VideoStatus::Closed)) << program;
        // Started is reported before it is known that the program fails.
        EXPECT_EQ(statuses_.front(), VideoStatus::Started) << program;
    }
}

TEST_F(DesktopVideo, PlayingLoadsNothingIntoTheAppAndLeavesNoThread) {
    // Taken before playing, to be compared once the stream is gone.
    const int threads = statusOf("Threads");
    play();
    ASSERT_TRUE(waitFor(VideoStatus::Ended));
    EXPECT_FALSE(frame_.isNull());
    for (const char* library : {"libQt6Multimedia", "libgstreamer", "libavcodec", "libGLX_mesa"}) {
        EXPECT_FALSE(loads(library)) << library;
    }
    // The player stays alive after the end, ready for a seek.
    EXPECT_FALSE(childProcesses().isEmpty());
    stream_.reset();
    // Read without waiting: the reset must have ended the child by the time it returns.
    EXPECT_EQ(childProcesses(), "");
    EXPECT_EQ(statusOf("Threads"), threads);
}

class DesktopCameraProgram : public testing::Test {
protected:
    /// A stand-in for the camera program: a shell script that gets the argument in "$1".
    QString fakeProgram(const QByteArray& script) {
        // The counter gives each script a file of its own, so one test can hold several.
        QFile program(folder_.filePath(QString("camera%1").arg(++programs_)));
        EXPECT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n" + script + '\n');
        // Closed before use, so that the shell finds the whole script on disk.
        program.close();
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return program.fileName();
    }

    /// The bytes of the photo, or nothing when the camera delivered none.
    static std::optional<QByteArray> photoOf(const MediaItem* item) {
        return item ? std::optional(item->bytes()) : std::nullopt;
    }

    std::optional<QByteArray> capture(DesktopCamera& camera) {
        // The outer optional tells whether the callback has come, the inner one whether it brought
        // a photo.
        std::optional<std::optional<QByteArray>> delivered;
        camera.capture([&](MediaItem* item) { delivered = photoOf(item); });
        // The answer has to come later, from the host's loop, so that callers need not expect it
        // inside their own call.
        EXPECT_FALSE(delivered) << "delivered in the call";
        EXPECT_TRUE(host_.waitUntil([&] { return delivered.has_value(); }));
        return delivered.value_or(std::nullopt);
    }

    test::TestHost host_;
    QTemporaryDir folder_;
    int programs_ = 0;
};

TEST_F(DesktopCameraProgram, AskingForTheCameraLoadsNothingIntoTheApp) {
    const int threads = statusOf("Threads");
    DesktopCamera camera(host_.tasks());
    const bool hasCamera = camera.isAvailable();
    // Holds on machines with and without a camera: device nodes are system files to QDir, and if
    // there are none the answer must be no.
    if (QDir("/dev").entryList({"video*"}, QDir::System).isEmpty()) {
        EXPECT_FALSE(hasCamera);
        // It opens no viewfinder, which would show a test picture in place of a camera.
        EXPECT_EQ(capture(camera), std::nullopt);
    }
    for (const char* library : {"libQt6Multimedia", "libgstreamer", "libGLX_mesa"}) {
        EXPECT_FALSE(loads(library)) << library;
    }
    EXPECT_EQ(childProcesses(), "");
    EXPECT_EQ(statusOf("Threads"), threads);
}

TEST_F(DesktopCameraProgram, AMissingOrFailingProgramHasNoCameraAndTakesNoPhoto) {
    // Asked with "ask", a program has to print "camera"; silence or "yes" will not do. The last
    // two pass that, then write half a photo and fail, one by exit code and one by signal. What
    // they wrote must be dropped, not delivered.
    const struct {
        QString program;
        bool available;
    } cases[] = {
        {"/nonexistent/yumodo-camera", false},
        {"/bin/false", false},
        {"/bin/true", false},
        {fakeProgram("[ \"$1\" = ask ] && echo yes"), false},
        {fakeProgram("[ \"$1\" = ask ] && echo camera || { printf half-a-photo; exit 1; }"), true},
        {fakeProgram("[ \"$1\" = ask ] && echo camera || { printf half-a-photo; kill -SEGV $$; }"), true},
    };
    for (const auto& [program, available] : cases) {
        DesktopCamera camera(host_.tasks(), program);
        EXPECT_EQ(camera.isAvailable(), available) << program.toStdString();
        EXPECT_EQ(capture(camera), std::nullopt) << program.toStdString();
    }
    EXPECT_EQ(childProcesses(), "");
}

TEST_F(DesktopCameraProgram, HandsBackThePhotoThatTheProgramTookOneAtATime) {
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray photo = encodeJpeg(picture, 95);
    QFile file(folder_.filePath("photo.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(photo);
    file.close();
    // Answers the question, and for anything else prints the photo file, so the bytes can be
    // compared exactly.
    const QString program =
        fakeProgram(R"([ "$1" = ask ] && echo camera || cat ")" + file.fileName().toUtf8() + '"');
    DesktopCamera camera(host_.tasks(), program);
    ASSERT_TRUE(camera.isAvailable());

    std::vector<std::optional<QByteArray>> delivered;
    for (int times = 0; times < 2; ++times) {
        // The second call finds the first still running and is turned away. Its empty answer
        // arrives first.
        camera.capture([&](MediaItem* item) { delivered.push_back(photoOf(item)); });
    }
    ASSERT_TRUE(host_.waitUntil([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered[0], std::nullopt) << "the second, while the first was open";
    EXPECT_EQ(delivered[1], photo);
    // The refusal leaves the camera usable.
    EXPECT_EQ(capture(camera), photo);

    // Once found, the camera is not asked after again.
    QFile::remove(program);
    EXPECT_TRUE(camera.isAvailable());
}

TEST_F(DesktopCameraProgram, EndsTheViewfinderWithTheCamera) {
    bool delivered = false;
    {
        // exec puts sleep in the shell's place, so there is one process to end and no orphan
        // behind it.
        DesktopCamera camera(host_.tasks(), fakeProgram("exec sleep 60"));
        camera.capture([&](MediaItem* /*item*/) { delivered = true; });
        // The program must be running before the camera goes, or there would be nothing to end.
        ASSERT_TRUE(host_.waitUntil([] { return !childProcesses().isEmpty(); }));
    }
    EXPECT_EQ(childProcesses(), "");
    // Gives a late answer the chance to show itself.
    host_.settle();
    EXPECT_FALSE(delivered);
}

TEST(DesktopPrinter, PrintsAJobOnlyWhenItIsSent) {
    const QTemporaryDir folder;
    QFile pdf(folder.filePath("pages.pdf"));
    DesktopPrinter printer(pdf.fileName());
    const auto paint = [](QPainter& painter) { painter.fillRect(0, 0, 72, 72, Qt::red); };

    // The job is dropped at the end of this statement without being sent, so no file may appear.
    printer.startJob()->addPage(paint);
    EXPECT_FALSE(pdf.exists());

    const auto job = printer.startJob();
    job->addPage(paint);
    job->addPage(paint);
    job->send();
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The line break keeps "/Type /Pages", the node above the pages, out of the count.
    EXPECT_EQ(pdf.readAll().count("/Type /Page\n"), 2);
}

}  // namespace
}  // namespace platform
