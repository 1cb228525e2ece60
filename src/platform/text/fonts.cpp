#include "platform/text/fonts.h"

#include <QFontDatabase>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kSmallestSize = 1;
constexpr double kLargestSize = 512;

/// Deciding here spares Qt its slow search for a likeness of the missing family.
QString installedFamily(const QString& family) {
    static const QString fallback = "Noto Sans CJK SC";
    static const QSet<QString> installed = [] {
        const QStringList families = QFontDatabase::families();
        return QSet<QString>(families.begin(), families.end());
    }();
    return installed.contains(family) ? family : fallback;
}

}  // namespace

double shownSize(const TextFormat& format) {
    const double size = format.size.value_or(kSmallestSize);
    return std::isnan(size) ? kSmallestSize : std::clamp(size, kSmallestSize, kLargestSize);
}

QFont shapingFont(const TextFormat& format) {
    QFont font(QStringList{installedFamily(format.font.value_or(QString()))});
    font.setPixelSize(qRound(shownSize(format) * kShapingScale));
    font.setBold(format.bold.value_or(false));
    font.setItalic(format.italic.value_or(false));
    font.setUnderline(format.underline.value_or(false));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace platform
