#include "app/user/app_update.h"

#include <QVersionNumber>

#include "framework/system/alert.h"
#include "framework/system/entry.h"
#include "platform/device/browser.h"
#include "platform/device/host.h"

namespace yumo::user {

bool isNewerVersion(const QString& version, const QString& than) {
    return QVersionNumber::fromString(version).normalized() > QVersionNumber::fromString(than).normalized();
}

void offerUpdate(const Value& appVersion, const std::function<void()>& goOn,
                 const std::function<void()>& stopped) {
    const QString newest = appVersion["android"].toString();
    if (Entry::isIOS() || !isNewerVersion(newest, Entry::current().appVersion())) return goOn();

    const auto decide = [goOn, stopped,
                         isCompulsory = appVersion["android_update"].toBool()](const QString& button) {
        if (button == "更新") {
            platform::Host::current().browser().open(Entry::current().rootUrl() + "Yumoing.apk");
        } else if (!isCompulsory) {
            return goOn();
        }
        if (stopped) stopped();
    };
    Alert::show("有新的版本" + newest + "，是否要更新？", decide, {"放弃", "更新"});
}

}  // namespace yumo::user
