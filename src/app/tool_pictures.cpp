#include <algorithm>

#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/form_item.h"
#include "framework/component/images_viewer.h"
#include "framework/component/media_table.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"
#include "framework/tools/qiniu.h"
#include "platform/media/media_item.h"

namespace yumo {
namespace {

constexpr double kGapBetweenPictures = 40;

void viewOrReplacePicture(FormItem& row, PointerEvent& event, bool transparent) {
    const bool besideThePicture = &event.target() == &row || dynamic_cast<TextField*>(&event.target());
    if (!besideThePicture) return Tool::displayImages(row, ArrayList(Array{row.getValue()}));
    MediaTable::uploadImage(
        guard(&row, [&row](const QString& key) { row.setValue(Qiniu::createOriginalUrl(key)); }),
        transparent);
}

}  // namespace

Value Tool::getFiles(const Value& files) {
    if (files.isArray()) return files;
    if (!files.isText() || files.isBlank()) return nullptr;
    Array thumbnails;
    for (const QString& key : files.toString().split(',')) thumbnails.append(Qiniu::createThumbUrl(key));
    return thumbnails;
}

void Tool::viewImage(UIComponent& picture) {
    displayImages(picture, ArrayList(Array(picture.data()["files"].items())));
}

void Tool::displayImages(UIComponent& ui, const ArrayList& images) {
    const Ref<Application> stack = ui.application();
    if (!stack) return;
    auto& viewer = create<ImagesViewer>();
    viewer.setBackgroundColor(palette::black);
    viewer.setBackgroundAlpha(1);
    viewer.setNeedCircle(false);
    viewer.setImageGap(scaled(kGapBetweenPictures));
    viewer.setImages(images);
    viewer.setSelectedIndex(std::max(0, Qiniu::indexOf(images, ui.getValue())));
    viewer.setImageClick([](UIComponent& shown) { shown.application()->back(); });
    stack->addPage(viewer);
}

void Tool::uploadImageForFormItem(FormItem& row, PointerEvent& event) {
    viewOrReplacePicture(row, event, false);
}

void Tool::uploadImageForFormItemTransparent(FormItem& row, PointerEvent& event) {
    viewOrReplacePicture(row, event, true);
}

void Tool::loadBytes(const platform::MediaItem& source,
                     const std::function<void(const QByteArray&)>& complete) {
    complete(source.bytes());
}

QString Tool::getUrl(const QString& tableName, const Value& id, const QString& type) {
    return KeloSystem::rootUrl() + tableName + '/' + id.toString() + '.' + type;
}

ArrayList Tool::getDicIcon(const QString& field, const QString& dicName) {
    ArrayList icons;
    for (const Value& entry : user::UserService::getDicList(dicName)) {
        icons.addItem(Record{{"icon", "images/task/" + field + '/' + entry["value"].toString() + ".png"},
                             {"value", entry["label"]}});
    }
    return icons;
}

}  // namespace yumo
