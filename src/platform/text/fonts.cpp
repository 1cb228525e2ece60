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

const QString kCjkFamily = QStringLiteral("Noto Sans CJK SC");
/// Named after the CJK font, which keeps the digits, Latin and punctuation that it also holds. Left to
/// the system's fallback, a face with plain outlines of a few emoji would take those first.
const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");

/// The family, then the fonts that supply what it lacks. Deciding here spares Qt its slow search for a
/// likeness of a missing family.
QStringList installedFamilies(const QString& family) {
    static const QSet<QString> installed = [] {
        const QStringList families = QFontDatabase::families();
        return QSet<QString>(families.begin(), families.end());
    }();
    if (installed.contains(family) && family != kCjkFamily) return {family, kCjkFamily, kEmojiFamily};
    return {kCjkFamily, kEmojiFamily};
}

}  // namespace

double shownSize(const TextFormat& format) {
    const double size = format.size.value_or(kSmallestSize);
    return std::isnan(size) ? kSmallestSize : std::clamp(size, kSmallestSize, kLargestSize);
}

QFont shapingFont(const TextFormat& format) {
    QFont font(installedFamilies(format.font.value_or(QString())));
    font.setPixelSize(qRound(shownSize(format) * kShapingScale));
    font.setBold(format.bold.value_or(false));
    font.setItalic(format.italic.value_or(false));
    font.setUnderline(format.underline.value_or(false));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace platform
