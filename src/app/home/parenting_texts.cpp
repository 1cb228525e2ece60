/*
 * Supplies the wording of the parenting cards from a bundled JSON file, parsed on first use and
 * then kept in the app state. The lookups by age and label work on that copy.
 */
#include "app/home/parenting_texts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "app/tool.h"
#include "framework/app_state.h"
#include "platform/device/host.h"
#include "platform/storage/app_files.h"

namespace yumo::home {
namespace {

constexpr const char* kTextFile = "data/parenting.json";
constexpr double kDayMilliseconds = 86'400'000;

/// The texts are read once an app.
struct Texts {
    bool loaded = false;
    ArrayList bands;
    QString general;
    QJsonObject cards;
};

Texts& texts() {
    Texts& held = appState<Texts>();
    if (held.loaded) return held;
    // The flag is set before reading, so a missing or malformed file is not tried again; it leaves
    // no bands and empty texts.
    held.loaded = true;
    const QByteArray file = platform::Host::current().files().readAsset(kTextFile).value_or("");
    const QJsonObject root = QJsonDocument::fromJson(file).object();
    for (const auto& entry : root["ageBands"].toArray()) {
        const QJsonObject band = entry.toObject();
        held.bands.addItem(Record{{"startAge", band["startAge"].toInt()},
                                  {"endAge", band["endAge"].toInt()},
                                  {"content", band["content"].toString()}});
    }
    held.general = root["general"].toString();
    held.cards = root["cards"].toObject();
    return held;
}

}  // namespace

ArrayList ageBands() {
    return texts().bands;
}

QString generalText() {
    return texts().general;
}

QString cardText(const QString& label) {
    // A label without an entry in the file gives an empty string.
    return texts().cards[label].toString();
}

QString ageBandText(const ArrayList& bands, int months) {
    for (const Value& band : bands) {
        const int start = band["startAge"].toInt();
        const int end = band["endAge"].toInt();
        // Both ends belong to the band, and the first match wins: with a band of 1 to 2, both 1
        // and 2 months match, while 3 moves on to the next.
        if (start > months || end < months) continue;
        QString content = band["content"].toString();
        if (months == 0) return content;
        return QString("宝贝%1-%2个月了，").arg(start).arg(end) + content;
    }
    return generalText();
}

QString companionshipLine(const Value& baby, const QDateTime& now) {
    if (!baby.has("regdate")) return "亲，我们将与你一起成长了！";
    const double elapsed = static_cast<double>(Tool::dateOf(baby["regdate"]).msecsTo(now));
    // Adding a half before the floor rounds to the nearest day: 36 hours are 1.5 days and give 2,
    // 11 hours give 0.
    const auto days = static_cast<qint64>(std::floor(elapsed / kDayMilliseconds + 0.5));
    return QString("亲，我们与你一起成长了%1天").arg(days);
}

}  // namespace yumo::home
