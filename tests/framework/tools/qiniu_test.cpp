/*
 * Checks the storage keys first as plain text conversions and then the upload against the test
 * server. An upload posts a multipart form, keeps the app busy until a reply, a failure or the
 * time-out, and hands the stored key to its callback. The server's once() replaces a single reply,
 * so a test sets the fault before it starts the upload, and settle() or wait() then lets the
 * exchange run.
 */
#include "framework/tools/qiniu.h"

#include <QRegularExpression>

#include "platform/net/http_client.h"
#include "support/framework/framework_test.h"

namespace kelo {
namespace {

using test::Fault;
using test::TestServer;

TEST(QiniuKeys, TurnIntoEachOther) {
    const Value thumb = Qiniu::createThumbUrl("abc", 120, 90);
    EXPECT_EQ(thumb, "qiniu:abc?imageView2/1/w/120/h/90");
    // The size of an existing thumb is replaced, not added to, and without arguments it is 200 by
    // 200.
    EXPECT_EQ(Qiniu::createThumbUrl(thumb), "qiniu:abc?imageView2/1/w/200/h/200");
    EXPECT_EQ(Qiniu::createOriginalUrl(thumb), "qiniu:abc");
    // A text without the qiniu: prefix is taken as a bare key, so its question mark stays.
    EXPECT_EQ(Qiniu::createOriginalUrl("abc?kept"), "qiniu:abc?kept");
    for (const Value& key : Array{thumb, "qiniu:abc", "abc"}) EXPECT_EQ(Qiniu::getKey(key), "abc");
    EXPECT_TRUE(Qiniu::createThumbUrl(nullptr).isNull());

    // The search compares keys, so the thumb finds the plain qiniu:abc at index 2, while the
    // number 7 is no match for the text "7".
    const Array images{7, "qiniu:other", "qiniu:abc"};
    EXPECT_EQ(Qiniu::indexOf(platform::List(images), thumb), 2);
    EXPECT_EQ(Qiniu::indexOf(images, "7"), -1);
    EXPECT_EQ(Qiniu::indexOf(nullptr, thumb), -1);
}

class QiniuUpload : public test::FrameworkTest {
protected:
    QiniuUpload() { app.logInClient(); }
};

TEST_F(QiniuUpload, StoresTheBytesUnderAKeyThatFetchesThemAgain) {
    // The length is given because the literal begins with a zero byte, where a plain C string
    // would end. The line break and dashes resemble a form boundary and must pass through as data.
    const QByteArray bytes("\0\xFF\r\n--", 6);
    QString key;
    Qiniu::upload(bytes, "", [&](const QString& stored) { key = stored; });
    EXPECT_TRUE(app.isBusy());
    app.settle();
    EXPECT_FALSE(app.isBusy());

    const test::Request sent = app.server().uploads().at(0);
    EXPECT_EQ(sent.formPart("token"), app.server().uploadToken().toUtf8());
    EXPECT_TRUE(sent.body.contains(R"(filename="test")"));
    // An empty key leaves the key part out of the form, and the name comes from the server's
    // reply.
    EXPECT_FALSE(sent.body.contains(R"(name="key")"));

    QByteArray fetched;
    app.host().http().send(Qiniu::getUrlRequest("qiniu:" + key),
                           [&](const platform::HttpResponse& response) { fetched = response.body; });
    app.settle();
    EXPECT_EQ(fetched, bytes);
}

TEST_F(QiniuUpload, WritesTheFormInOrder) {
    app.server().once(TestServer::kUpload, Fault::body(R"({"key":"k"})"));
    // Of the last two parameters only x:yes reaches the form; the name without the x: prefix is
    // dropped.
    create<Qiniu>().putFile({"data", "图.png"}, "T", "k", "image/png", {{"crc", 5}},
                            {{"no", 1}, {"x:yes", "是"}});
    app.settle();

    const test::Request sent = app.server().uploads().at(0);
    const auto type =
        QRegularExpression("^multipart/form-data; boundary=([a-y]{32})$").match(sent.contentType);
    ASSERT_TRUE(type.hasMatch());
    // The boundary differs between uploads, so it is replaced by B before the whole body is
    // compared.
    EXPECT_EQ(QString(sent.body).replace(type.captured(1), "B"),
              "--B\r\nContent-Disposition: form-data; name=\"crc\"\r\n\r\n5\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"x:yes\"\r\n\r\n是\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\nT\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"key\"\r\n\r\nk\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"图.png\"\r\n"
              "Content-Type: image/png\r\n\r\ndata\r\n--B--\r\n");
}

TEST_F(QiniuUpload, AnyReplyWithoutAKeyIsAFailure) {
    for (const Fault& fault : {Fault::body("{}"), Fault::body(R"({"key":""})"), Fault::body("<html>"),
                               Fault::status(401), Fault::dropped()}) {
        // The fault serves one upload, so it is set again for each round.
        app.server().once(TestServer::kUpload, fault);
        int failures = 0;
        auto& upload = create<Qiniu>();
        upload.complete = [] { ADD_FAILURE(); };
        upload.ioError = [&] { ++failures; };
        upload.putFile({"data", "test"}, app.server().uploadToken());
        app.settle();

        EXPECT_EQ(failures, 1);
        EXPECT_FALSE(app.isBusy());
        app.dismissAlert("文件上传失败");
    }
}

TEST_F(QiniuUpload, AnUnansweredUploadFailsAfterItsTimeOut) {
    app.server().once(TestServer::kUpload, Fault::held());
    int failures = 0;
    auto& upload = create<Qiniu>();
    upload.complete = [] { ADD_FAILURE(); };
    upload.ioError = [&] { ++failures; };
    upload.putFile({"data", "test"}, app.server().uploadToken());
    // One second before the limit the upload must still be pending; the next second brings the
    // failure.
    app.wait(Qiniu::kTimeoutMs - 1000);
    EXPECT_TRUE(app.isBusy());

    app.wait(1000);
    EXPECT_FALSE(app.isBusy());
    EXPECT_EQ(failures, 1);
    app.dismissAlert("文件上传失败");
    app.server().release();
    app.settle();
    EXPECT_EQ(failures, 1) << "a late answer is dropped";
    EXPECT_EQ(app.server().uploads().size(), 1U) << "nothing is sent again";
}

TEST_F(QiniuUpload, ACallbackThatThrowsLeavesNoSpinner) {
    app.expectErrors(1);
    // The error leaves the callback while the reply is being handled, and the busy state must end
    // all the same.
    Qiniu::upload("data", "", [] { throw Error("broken callback"); });
    app.settle();
    EXPECT_FALSE(app.isBusy());
}

}  // namespace
}  // namespace kelo
