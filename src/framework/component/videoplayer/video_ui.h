/*
 * Bundles the controls of a video bar with the state they display: two time texts and three flags.
 * Reads go straight to the stored fields, whereas changes go through setters, so that a field and
 * the control showing it can be kept in step. The accessors are const yet return mutable controls,
 * which lets an owner attach handlers or adjust a slider directly.
 */
#pragma once

#include <QString>

#include "framework/component/icon.h"
#include "framework/component/label.h"
#include "framework/component/menu_icon.h"
#include "framework/component/slider/slider.h"

namespace kelo {

/// The control bar of a `VideoPlayer`. It only shows a state; the player gives its controls their work.
class VideoUI : public UIComponent {
    KELO_CLASS

public:
    static constexpr const char* playIconPath = "图标/菜单/播放";
    static constexpr const char* pauseIconPath = "图标/菜单/暂停";
    static constexpr const char* volumeIconPath = "图标/菜单/音量";
    static constexpr const char* mutedIconPath = "图标/菜单/静音";
    static constexpr const char* fullScreenIconPath = "图标/菜单/全屏";
    static constexpr const char* exitFullScreenIconPath = "图标/菜单/退出全屏";

    VideoUI();

    void refresh() override;
    bool sizeChange(double width, double height) override;
    // A colour set on the component wins, and the bar's own colour applies only while none is set.
    Color backgroundColor() const override { return backgroundColor_.value_or(kBarColor); }
    // An alpha of 0 that was set explicitly is kept, because value_or tests for presence and not
    // for zero.
    double backgroundAlpha() const override { return backgroundAlpha_.value_or(kBarAlpha); }

    Label& currentAndTotalTimeUI() const { return *timeText_; }
    Slider& timeSlider() const { return *timeSlider_; }
    MenuIcon& playIcon() const { return *playIcon_; }
    Icon& volumeIcon() const { return *volumeIcon_; }
    Slider& volumeSlider() const { return *volumeSlider_; }
    Icon& fulllScreenIcon() const { return *fullScreenIcon_; }

    // An empty text reads back as "00:00", so a caller cannot tell a missing time from the start
    // of a video.
    QString currentTime() const { return currentTime_.isEmpty() ? kNoTime : currentTime_; }
    void setCurrentTime(const QString& time);
    QString totalTime() const { return totalTime_.isEmpty() ? kNoTime : totalTime_; }
    void setTotalTime(const QString& time);
    bool playing() const { return playing_; }
    void setPlaying(bool playing);
    bool muted() const { return muted_; }
    void setMuted(bool muted);
    bool isFullScreen() const { return isFullScreen_; }
    void setIsFullScreen(bool fullScreen);

private:
    static constexpr Color kBarColor = 0x5A5A5A;
    static constexpr double kBarAlpha = 0.2;
    static constexpr const char* kNoTime = "00:00";

    void layout();
    void showTimes();

    // The accessors dereference these without a check, so each must be filled before its accessor
    // is used.
    Ref<Label> timeText_;
    Ref<Slider> timeSlider_;
    Ref<MenuIcon> playIcon_;
    Ref<Icon> volumeIcon_;
    Ref<Slider> volumeSlider_;
    Ref<Icon> fullScreenIcon_;
    QString currentTime_, totalTime_;
    bool playing_ = false;
    bool muted_ = false;
    bool isFullScreen_ = false;
};

}  // namespace kelo
