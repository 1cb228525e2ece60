/*
 * Checks the MD5 digest, the GB2312 codes, the Chinese collation and Qt's translated dialog texts
 * against fixed examples.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "platform/device/digest.h"
#include "platform/device/locale.h"
#include "platform/device/qt_texts.h"
#include "support/printers.h"

namespace platform {
namespace {

TEST(Digest, TakesTheLowByteOfEachUnit) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // U+4E61 and U+4E62 have the low bytes 0x61 and 0x62, which are 'a' and 'b'.
    EXPECT_EQ(md5("\u4E61\u4E62c"), md5("abc"));
}

TEST(Locale, GivesGb2312Codes) {
    EXPECT_EQ(gb2312Code(u'啊'), 0xB0A1);
    EXPECT_EQ(gb2312Code(u'所'), 0xCBF9);
    EXPECT_EQ(gb2312Code(u'A'), 0x41);
    // A Hangul syllable is not in GB2312, and 0 says so.
    EXPECT_EQ(gb2312Code(u'한'), 0);
}

TEST(Locale, CollatesByPinyinAndByNumber) {
    // Compared by character, "10月" would come first, since '1' sorts before '2'.
    EXPECT_EQ(collate("2月", "10月"), -1);
    EXPECT_EQ(collate("上海", "北京"), 1);
    EXPECT_EQ(collate("宝宝", "宝宝"), 0);
}

TEST(QtTexts, TheFileDialogSpeaksChinese) {
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
    {
        // The block ends the translator's life, and Qt removes it then.
        QTranslator translator;
        ASSERT_TRUE(installQtChinese(translator));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "查找范围：");
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), "File &name:");
    }
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:")
        << "it leaves with the translator";
}

}  // namespace
}  // namespace platform
