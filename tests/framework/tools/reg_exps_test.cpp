/*
 * Runs sample texts through the named expressions and checks their descriptions, including what an
 * unknown name gives.
 */
#include "framework/tools/reg_exps.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace kelo {
namespace {

TEST(RegExps, AcceptAndRefuse) {
    // Each row holds a name, texts to accept and texts to refuse. The samples show that mob and
    // date also match inside a longer text, while integer refuses even a trailing line break. For
    // date, 2000 is a leap year and 1900 is not, being divisible by 100 but not by 400.
    const std::tuple<const char*, QStringList, QStringList> cases[] = {
        {"integer", {"0", "-0", "15"}, {"", "007", "+1", "1.0", "15\n", "１５"}},
        {"number", {"0.5", "12.", "-3.25", "7"}, {".5", "01.5", "1e3", "1.5\n"}},
        {"mob", {"打13800138000吧", "1234567", "010-12345678-12", "1234567-1"}, {"1380013800", "01-1234567"}},
        {"email", {"a.b+c@d-e.cn", "<a@b.c>"}, {"a@b", "中@文.网"}},
        {"idCard", {"11010519491231002X"}, {"11010519491231"}},
        {"date", {"2014-01-31", "2000-02-29", "x2016-02-29"}, {"0000-01-01", "1900-02-29", "2014-04-31"}},
        {"qq", {"12345", "123456789012"}, {"1234", "1234567890123"}},
        {"studentNumber", {"No.123456789"}, {"12345678"}},
        {"unknown", {}, {"1"}},
    };
    for (const auto& [name, accepted, refused] : cases) {
        for (const QString& text : accepted)
            EXPECT_TRUE(RegExps::validateByName(name, text)) << qPrintable(text);
        for (const QString& text : refused)
            EXPECT_FALSE(RegExps::validateByName(name, text)) << qPrintable(text);
    }
}

TEST(RegExps, DescribeThemselves) {
    EXPECT_EQ(RegExps::getTip("mob"), "手机号码格式错误！");
    EXPECT_EQ(RegExps::getChineseName("integer"), "整数");
    EXPECT_EQ(RegExps::getTip("unknown"), "");

    // The edit goes to an entry of one returned list; later calls must still give nine entries and
    // the integer label.
    RegExps::regs().getItemAt(6).set("label", "changed");
    EXPECT_EQ(RegExps::regs().length(), 9);
    EXPECT_EQ(RegExps::regs().getItemByField("value", "integer")["label"], Value("整型"));
    EXPECT_THROW(RegExps(), Error);
}

}  // namespace
}  // namespace kelo
