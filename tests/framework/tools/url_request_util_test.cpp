/*
 * Checks the addresses and form bodies for file transfers, above all how file ids, paths and names
 * are told apart and encoded.
 */
#include "framework/tools/url_request_util.h"

#include "support/framework/framework_test.h"

namespace kelo {
namespace {

using ServerFileRequests = test::FrameworkTest;

TEST_F(ServerFileRequests, OnlyAWholeNumberIsAFileId) {
    const QString root = "http://" + app.server().address() + "/";
    // A number travels as kuid, while the same digits given as text are a path.
    EXPECT_EQ(UrlRequestUtil::getFileDownLoadUrl(15, true), root + "download?uid=1&loginuid=null&kuid=15");
    EXPECT_EQ(UrlRequestUtil::getFileDownLoadUrl("15", true), root + "download?uid=1&loginuid=null&path=15");
    // Without the second argument two addresses for one file differ.
    EXPECT_NE(UrlRequestUtil::getFileDownLoadUrl(15), UrlRequestUtil::getFileDownLoadUrl(15));
    EXPECT_EQ(UrlRequestUtil::getFileDownLoad(15).body, "kuid=15&loginuid=null");
}

TEST_F(ServerFileRequests, APathCanNeitherAddAParameterNorCutTheQuery) {
    EXPECT_EQ(UrlRequestUtil::getFileDownLoadUrl("宝/a&kuid=1+#.mp4").section("&path=", 1),
              "%E5%AE%9D/a%26kuid%3D1%2B%23.mp4");
    EXPECT_EQ(UrlRequestUtil::getFileUpLoad("a#b", "c&d", "png").url.section('&', 1),
              "loginuid=null&fileType=png&fileName=c%26d&folderPath=a%23b");
}

TEST_F(ServerFileRequests, APathInAFormIsEncodedTwice) {
    // The first pass turns 宝 into %E5%AE%9D but leaves / and & alone; the second encodes those and
    // turns each % into %25.
    EXPECT_EQ(UrlRequestUtil::getFileDownLoad("宝/a&b").body, "path=%25E5%25AE%259D%2Fa%26b&loginuid=null");
}

}  // namespace
}  // namespace kelo
