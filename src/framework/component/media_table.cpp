#include "framework/component/media_table.h"

#include <algorithm>

#include "framework/component/image.h"
#include "framework/reflect/describe.h"
#include "framework/tools/qiniu.h"

namespace kelo {
namespace {

constexpr double kWidth = 720;
constexpr double kSideInset = 40;
constexpr double kPhotoCell = 156.25;
constexpr double kPhotoGap = 5;
/// Between a picture and the edges of its cell.
constexpr double kCellPadding = 6;
/// Three rows of four.
constexpr int kMostCellsInSight = 12;

}  // namespace

const ClassInfo& MediaTable::staticClass() {
    using C = MediaTable;
    static const ClassInfo info = Describe<C, Table>("kelo.framework.component.MediaTable")
                                      .property(prop::files, &C::files, &C::setFiles)
                                      .property(prop::needAddButton, &C::needAddButton, &C::setNeedAddButton)
                                      .property(prop::addComplete, &C::addComplete, &C::setAddComplete)
                                      .method("superRefresh", &C::superRefresh)
                                      .staticFunction("uploadImage", &C::uploadImage);
    return info;
}

MediaTable::MediaTable() {
    setSize(scaled(kWidth), scaled(kPhotoCell));
    setLeft(scaled(kSideInset));
    setRight(scaled(kSideInset));
    gridWidth_ = gridHeight_ = scaled(kPhotoCell);
    setGridHGap(scaled(kPhotoGap));
    setGridVGap(scaled(kPhotoGap));
    setOrientation(Orientation::Horizontal);
    setBackgroundAlpha(1);
}

void MediaTable::refresh() {
    Table::refresh();
    if (!needAddButton_) return;
    addButton_ = build<MediaButton>({prop::width = pictureSide(), prop::height = pictureSide()});
    addButton_->setClick([this] {
        uploadImage(
            guard(this, [this](const QString& key, const QByteArray& bytes) { addUploaded(key, bytes); }),
            false);
    });
    if (!files_.isEmpty()) fitHeight();
}

void MediaTable::setValue(const Value& value) {
    if (!value.isBlank()) files_ = value.toString();
    const std::vector<Image*> former = childrenOf<Image>();
    const QStringList keys = files_.split(',', Qt::SkipEmptyParts);
    if (former.empty() && keys.isEmpty()) return;

    for (Image* picture : former) {
        removeChild(*picture);
        picture->destory();
    }
    for (const QString& key : keys) insertPicture(FillMode::Adapt).setValue(Qiniu::createOriginalUrl(key));
    fitHeight();
}

void MediaTable::addUploaded(const QString& key, const QByteArray& bytes) {
    files_ = files_.isEmpty() ? key : files_ + ',' + key;
    Image& picture = insertPicture(FillMode::Clip);
    picture.setData(key);
    picture.setValue(bytes);
    fitHeight();
    if (!isFull()) addComplete_.call();
}

double MediaTable::pictureSide() const {
    return gridWidth() - scaled(2 * kCellPadding);
}

Image& MediaTable::insertPicture(FillMode fillMode) {
    auto& picture = create<Image>();
    picture.setFillMode(fillMode);
    picture.setSize(pictureSide(), pictureSide());
    picture.refresh();
    addChildAt(picture, addButton_ && contains(*addButton_) ? getChildIndex(*addButton_) : numChildren());
    return picture;
}

bool MediaTable::isFull() const {
    return numChildren() > kMostCellsInSight;
}

void MediaTable::fitHeight() {
    if (numChildren() == 0) return;
    const UIComponent& lastInSight = componentAt(std::min(numChildren(), kMostCellsInSight) - 1);
    sizeChange(width(), lastInSight.bottomEdge() + scaled(kCellPadding));
    setVerticalScrollEnabled(isFull());
    superRefresh();
    if (!isFull()) positionChange(0, 0);
}

}  // namespace kelo
