/*
 * Lays out a title with one large square and a column of small ones beside it. Each refresh
 * discards the children and rebuilds them from the stored picks, so picks and tap handler must be
 * set first, as must the width, on which the large square depends. The height is fixed.
 */
#include "app/head/head_top.h"

#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/image.h"
#include "framework/tools/qiniu.h"

namespace yumo::head {
namespace {

constexpr double kTitleHeight = 80;
constexpr double kInset = 20;
constexpr double kGap = 10;
constexpr int kLaidOutFor = 4;
constexpr const char* kTitle = "每日精选";
constexpr const char* kStandIns[] = {"images/head/img1.png", "images/head/img2.png", "images/head/img3.png",
                                     "images/head/img4.png"};

}  // namespace

HeadTop::HeadTop() {
    setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
}

void HeadTop::refresh() {
    UIComponent::refresh();
    setHeight(scaled(kHeight));
    clearChildren();
    Tool::createLabel(
        kTitle, width() - 2 * scaled(kInset), scaled(kTitleHeight), scaled(kInset), 0,
        {prop::fontColor = Theme::systemColor, prop::fontSize = Theme::fontSize_big, prop::leftMargin = 0},
        this);
    const double inset = scaled(kInset);
    const double gap = scaled(kGap);
    const double top = scaled(kTitleHeight);
    const double available = height() - top - inset;
    // Three small squares and two gaps fill the column. Unscaled, 600 - 80 - 20 leaves 500, so a
    // small side is (500 - 20) / 3 = 160.
    const double small = (available - gap * (kLaidOutFor - 2)) / (kLaidOutFor - 1);
    // The large square gives way on narrow screens: at width 720 it could take 510 and is held to
    // 500 by the height, but at 600 it shrinks to 390.
    const double large = std::min(available, width() - 2 * inset - gap - small);
    const auto frame = [&](int index) {
        if (index == 0) return QRectF(inset, top, large, large);
        // Index 1 starts level with the large square. Unscaled, the small ones begin at 80, 250
        // and 420, and the last ends at 580, one inset above the bottom.
        return QRectF(inset + large + gap, top + (index - 1) * (small + gap), small, small);
    };
    const ArrayList picks(dataProvider_);
    if (picks.isEmpty()) {
        for (int index = 0; index < kLaidOutFor; ++index) {
            const QRectF box = frame(index);
            // No record and no handler are passed, so these pictures lead nowhere.
            Tool::createImage2(kStandIns[index], box.width(), box.height(), box.x(), box.y(),
                               {prop::fillMode = FillMode::Clip}, this);
        }
        return;
    }
    int index = 0;
    for (const Value& pick : picks) {
        pick.set("files", Tool::getFiles(pick["files"]));
        const Value first = pick["files"][0];
        // Only the large square asks for a 500 by 500 thumbnail; the small ones use the file entry
        // as it is.
        const Value source =
            index == 0 && !first.isNull() ? Qiniu::createThumbUrl(Qiniu::getKey(first), 500, 500) : first;
        const QRectF box = frame(index++);
        // The pick travels as the picture's `data`, from which `HeadVGroup::viewDetail` takes the
        // record to open.
        Tool::createImage2(source, box.width(), box.height(), box.x(), box.y(),
                           {prop::fillMode = FillMode::Clip, prop::data = pick, prop::background = true,
                            prop::backgroundColor = palette::emptyFrame},
                           this, imgClick_);
    }
}

}  // namespace yumo::head
