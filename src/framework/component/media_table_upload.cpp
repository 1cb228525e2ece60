#include "framework/component/builders.h"
#include "framework/component/image.h"
#include "framework/component/label.h"
#include "framework/component/media_table.h"
#include "framework/component/media_ui.h"
#include "framework/component/photo_preparation.h"
#include "framework/component/picture_cache.h"
#include "framework/component/v_group.h"
#include "framework/system/alert.h"
#include "framework/system/busy.h"
#include "framework/system/kelo_system.h"
#include "framework/system/pop_up_window.h"
#include "framework/tools/media_lib.h"
#include "framework/tools/qiniu.h"
#include "platform/device/host.h"
#include "platform/device/tasks.h"

// The way of a photo: the source sheet, the camera or the library, the cloud store, the picture cache.
namespace kelo {
namespace {

constexpr double kSheetWidth = 720;
constexpr double kRowHeight = 100;
constexpr double kThinStrip = 1;
constexpr double kThickStrip = 10;
constexpr Color kStripColor = 0xF3F3F3;

void closeBusy() {
    Busy::global().close();
}

/// Puts the spinner in the sheet's place, and answers what is to run with the picture.
Function awaitPicture(const Function& complete, bool transparent) {
    PopUpWindow::close();
    Busy::global().show();
    return [complete, transparent](platform::Object& /*source*/, MediaEvent& event) {
        MediaTable::uploadMediaPromise(*event.data(), complete, transparent);
    };
}

void takePhoto(const Function& complete, bool transparent) {
    if (!MediaUI::isSupported()) return Alert::show("无法打开相机！");
    auto& camera = create<MediaUI>();
    camera.complete = awaitPicture(complete, transparent);
    camera.cancel = &closeBusy;
    camera.launch();
}

void pickPhoto(const Function& complete, bool transparent) {
    if (!MediaLib::supportsBrowseForImage()) return Alert::show("无法浏览相册！");
    auto& library = create<MediaLib>();
    library.select = awaitPicture(complete, transparent);
    library.cancel = &closeBusy;
    library.browseForImage(transparent ? QSize(kLargestPngSide, kLargestPngSide) : QSize());
}

void addRow(VGroup& sheet, const QString& caption, const Handler& click) {
    sheet
        .build<Label>({prop::width = sheet.width(), prop::height = scaled(kRowHeight),
                       prop::horizontalAlign = HAlign::Center, prop::background = true,
                       prop::backgroundAlpha = 0, prop::click = click})
        .setValue(caption);
}

void addStrip(VGroup& sheet, double thickness) {
    sheet.addChild(builders::createGapUI(kStripColor, sheet.width(), scaled(thickness)));
}

void upload(const QByteArray& bytes, const Function& complete) {
    Qiniu::upload(bytes, {}, [bytes, complete](const QString& key) {
        Image::_addCache(PictureCache::pathOfKey(key), bytes);
        closeBusy();
        complete.call({key, bytes});
    });
}

}  // namespace

void MediaTable::uploadImage(const Function& complete, bool transparent) {
    auto& sheet = create<VGroup>();
    sheet.setWidth(scaled(kSheetWidth));
    sheet.setBackgroundAlpha(1);
    sheet.setHorizontalAlign(HAlign::Center);
    sheet.refresh();
    addRow(sheet, "拍照", [=] { takePhoto(complete, transparent); });
    addStrip(sheet, kThinStrip);
    addRow(sheet, "从手机相册选择", [=] { pickPhoto(complete, transparent); });
    addStrip(sheet, kThickStrip);
    addRow(sheet, "取消", [] { PopUpWindow::close(); });
    sheet.toRealHealHeight();
    sheet.setY(screenHeight() - sheet.height());
    PopUpWindow::show(sheet, false);
}

void MediaTable::uploadMediaPromise(const platform::MediaItem& item, const Function& complete,
                                    bool transparent) {
    Busy::global().show();
    platform::Host::current().tasks().runInBackground(
        [picked = item.bytes(), transparent] { return preparePhoto(picked, transparent); },
        [complete](const QByteArray& bytes) {
            if (!bytes.isEmpty()) return upload(bytes, complete);
            closeBusy();
            Alert::show("上传失败！");
        });
}

}  // namespace kelo
