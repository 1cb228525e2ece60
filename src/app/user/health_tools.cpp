#include "app/user/health_tools.h"

#include "app/open_page.h"
#include "app/tool.h"
#include "framework/app_state.h"
#include "framework/component/icon.h"
#include "framework/system/application.h"

namespace yumo::user {
namespace {

constexpr double kInset = 30;
constexpr double kHeaderTop = 10;
constexpr double kHeaderHeight = 50;
constexpr double kTileHeight = 135;
constexpr int kTilesInRow = 5;
constexpr double kIconPadding = 5;

}  // namespace

HealthTools::HealthTools() : left(scaled(kInset)), right(scaled(kInset)) {}

ArrayList HealthTools::menus() {
    struct Tools {
        ArrayList entries;
    };
    Tools& held = appState<Tools>();
    if (held.entries.length() > 0) return held.entries;
    const auto entry = [](const char* label, const char* icon, const char* classPath) {
        return Record{{"label", label}, {"icon", icon}, {"classPath", classPath}};
    };
    static const char* heightWeight = "kelo.yumo.health.heightweight.HeightWeight";
    held.entries = ArrayList(
        Array{entry("身高", "images/home/height.png", heightWeight),
              entry("体重", "images/home/weight.png", heightWeight),
              entry("微量元素", "images/home/microelement.png", "kelo.yumo.health.microelement.ElementPage"),
              entry("电子病历", "images/home/illcase.png", "kelo.yumo.health.illcase.IllCases")});
    return held.entries;
}

void HealthTools::refresh() {
    UIComponent::refresh();
    if (built_) return;
    built_ = true;
    addHeader();
    addTiles();
}

void HealthTools::addHeader() {
    auto& header = Tool::createIcon(
        {prop::direction = IconDirection::Right, prop::icon = "images/usercenter/healthtools.png",
         prop::iconPadding = scaled(kIconPadding), prop::leftMargin = scaled(kIconPadding),
         prop::horizontalAlign = HAlign::Left, prop::fontSize = Theme::fontSize_big},
        "健康小工具", width(), scaled(kHeaderHeight));
    header.moveTo(left, scaled(kHeaderTop));
    addChild(header);
}

void HealthTools::addTiles() {
    const double tileWidth = (width() - left - right) / kTilesInRow;
    double x = left;
    for (const Value& item : menus()) {
        auto& tile = Tool::createIcon(
            {prop::icon = item["icon"], prop::fontSize = Theme::fontSize_small, prop::fontColor = 0x000000,
             prop::horizontalAlign = HAlign::Center, prop::data = item,
             prop::click = [this](UIComponent& tapped) { iconClick(tapped); }},
            item["label"], tileWidth, scaled(kTileHeight));
        tile.moveTo(x, scaled(kHeaderTop + kHeaderHeight));
        addChild(tile);
        x += tileWidth;
    }
}

void HealthTools::iconClick(UIComponent& tile) {
    const Value entry = tile.data();
    const QString classPath = entry["classPath"].toString();
    if (classPath.isEmpty()) return;
    pages::push(tile, classPath, [&entry](UIComponent& page) {
        if (entry["label"] == "体重") page.setTitle("体重");
    });
}

}  // namespace yumo::user
