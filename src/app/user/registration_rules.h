#pragma once

// What the registration and password pages ask of their input. Lengths count UTF-16 units.
namespace yumo::user {

inline constexpr int kPhoneLength = 11;
inline constexpr int kLongestBabyName = 10;

inline constexpr const char* kEnterPhoneTip = "请输入手机号！";
inline constexpr const char* kEnterCodeTip = "请输入验证码！";
inline constexpr const char* kPhoneTooLongTip = "请输入11位手机号！";

}  // namespace yumo::user
