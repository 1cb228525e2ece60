#include "framework/tools/reg_exps.h"

#include <array>

namespace kelo {
namespace {

// The end of the text is "\z" throughout, since "$" would let a closing line break through.

/// Eleven digits anywhere, or a whole landline number with optional area code and extension.
constexpr const char* kTelephone = R"(\d{11}|^(\d{3,4}-)?\d{7,8}(-\d{1,4})?\z)";
constexpr const char* kEmail = R"(\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)";
/// A day that its month has in every year, or the 29th of February in a leap year.
constexpr const char* kDate =
    R"((?!0000)\d{4}-((0[13578]|1[02])-(0[1-9]|[12]\d|3[01])|(0[469]|11)-(0[1-9]|[12]\d|30))"
    R"(|02-(0[1-9]|1\d|2[0-8])))"
    R"(|(\d{2}(0[48]|[2468][048]|[13579][26])|(0[48]|[2468][048]|[3579][26])00)-02-29)";

struct NamedPattern {
    const char* name;
    const RegExps::Pattern RegExps::*pattern;
    /// In the designer's pick list; null for a pattern that is not offered there.
    const char* label;
};

constexpr std::array<NamedPattern, 10> kNamedPatterns = {{
    {"phone", &RegExps::phone, "电话"},
    {"tel", &RegExps::tel, "固定电话"},
    {"mob", &RegExps::mob, "手机"},
    {"email", &RegExps::email, "邮箱"},
    {"idCard", &RegExps::idCard, "身份证"},
    {"date", &RegExps::date, "日期"},
    {"integer", &RegExps::integer, "整型"},
    {"number", &RegExps::number, "数值型"},
    {"qq", &RegExps::qq, "QQ"},
    {"studentNumber", &RegExps::studentNumber, nullptr},
}};

const RegExps::Pattern* findPattern(const QString& name) {
    for (const NamedPattern& named : kNamedPatterns) {
        if (name == named.name) return &(RegExps::current().*named.pattern);
    }
    return nullptr;
}

}  // namespace

RegExps::RegExps() {
    throw Error("RegExps为单例模式！");
}

RegExps::RegExps(OnlyInstance)
    : phone{QRegularExpression(kTelephone), "电话", "电话号码格式错误！"},
      tel{phone.expression, "固定电话", "固定电话号码格式错误！"},
      mob{phone.expression, "手机", "手机号码格式错误！"},
      email{QRegularExpression(kEmail), "邮箱", "邮箱格式错误！"},
      idCard{QRegularExpression(R"(\d{18}|\d{15})"), "身份证", "身份证号码格式错误！"},
      date{QRegularExpression(kDate), "日期", "日期格式错误！"},
      integer{QRegularExpression(R"(^-?(0|[1-9]\d*)\z)"), "整数", "不是一个整数！"},
      number{QRegularExpression(R"(^-?(0|[1-9]\d*)(\.\d*)?\z)"), "数值", "不是一个数值！"},
      qq{QRegularExpression(R"(^\d{5,12}\z)"), "QQ", "不符合QQ号码规则"},
      studentNumber{QRegularExpression(R"(\d{9}|\d{10})"), "学号", "学号格式错误！"} {}

const RegExps& RegExps::current() {
    static const RegExps instance{OnlyInstance()};
    return instance;
}

bool RegExps::validateByName(const QString& name, const QString& text) {
    const Pattern* pattern = findPattern(name);
    return pattern && !text.isEmpty() && pattern->test(text);
}

QString RegExps::getTip(const QString& name) {
    const Pattern* pattern = findPattern(name);
    return pattern ? pattern->tip : "";
}

QString RegExps::getChineseName(const QString& name) {
    const Pattern* pattern = findPattern(name);
    return pattern ? pattern->cn : "";
}

ArrayList RegExps::regs() {
    ArrayList rows;
    for (const NamedPattern& named : kNamedPatterns) {
        if (named.label) rows.addItem(Record{{"label", named.label}, {"value", named.name}});
    }
    return rows;
}

}  // namespace kelo
