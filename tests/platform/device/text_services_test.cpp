#include <gtest/gtest.h>

#include "platform/device/digest.h"
#include "platform/device/locale.h"
#include "support/printers.h"

namespace platform {
namespace {

TEST(Digest, TakesTheLowByteOfEachUnit) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5("\u4E61\u4E62c"), md5("abc"));
}

TEST(Locale, GivesGb2312Codes) {
    EXPECT_EQ(gb2312Code(u'啊'), 0xB0A1);
    EXPECT_EQ(gb2312Code(u'所'), 0xCBF9);
    EXPECT_EQ(gb2312Code(u'A'), 0x41);
    EXPECT_EQ(gb2312Code(u'한'), 0);
}

TEST(Locale, CollatesByPinyinAndByNumber) {
    EXPECT_EQ(collate("2月", "10月"), -1);
    EXPECT_EQ(collate("上海", "北京"), 1);
    EXPECT_EQ(collate("宝宝", "宝宝"), 0);
}

}  // namespace
}  // namespace platform
