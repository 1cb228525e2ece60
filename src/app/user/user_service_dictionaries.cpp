#include <algorithm>
#include <optional>

#include "app/user/user_service.h"
#include "framework/app_state.h"
#include "framework/esb/esb.h"
#include "framework/tools/cache.h"
#include "framework/tools/object_util.h"

namespace yumo::user {
namespace {

constexpr const char* kStoreClassPath = "kelo.yumo.dic";
constexpr const char* kStoreName = "Dic";

struct Dictionaries {
    /// {version, data: {name: {id: label}}}, once it has been read from the phone.
    std::optional<Record> store;
};

Record dicStore() {
    std::optional<Record>& store = appState<Dictionaries>().store;
    if (!store) store = Cache::getCache(kStoreClassPath, kStoreName);
    return *store;
}

Record dictionary(const QString& name) {
    return dicStore()["data"][name].toRecord();
}

}  // namespace

Value UserService::getDicVersion() {
    // The server expects an empty record, not null, from a phone that has no dictionaries.
    const Value version = dicStore()["version"];
    return version.isNull() ? Record() : version;
}

void UserService::setDic(const Value& reply) {
    if (!reply.isRecord()) return;
    const Record store = dicStore();
    store.set("version", reply["version"]);
    if (store["data"].isRecord()) {
        ObjectUtil::putAll(store["data"], reply["data"]);
    } else {
        store.set("data", reply["data"]);
    }
    Cache::addCache(kStoreClassPath, kStoreName, store);
}

void UserService::forgetDic() {
    appState<Dictionaries>().store.reset();
}

void UserService::updateDic(const std::function<void()>& done) {
    // A copy read from a phone that never got the dictionaries, as after a first login that was refused,
    // holds none: registration would then offer no relation and send 0 for it, so the server is asked.
    if (appState<Dictionaries>().store && dicStore()["data"].isRecord()) return done();
    ESB::send4(kClassPath, "getDic", {getDicVersion()}, [done](const Value& reply) {
        setDic(reply);
        done();
    });
}

QString UserService::getDicValue(const QString& name, const Value& id) {
    return dictionary(name)[id.toString()].toString();
}

int UserService::getDicId(const QString& name, const Value& label) {
    if (label.isBlank()) return 0;
    for (const Value& entry : getDicList(name)) {
        if (entry["label"].looselyEquals(label)) return entry["value"].toInt();
    }
    return 0;
}

ArrayList UserService::getDicList(const QString& name) {
    std::vector<Value> entries;
    for (const auto& [id, label] : dictionary(name)) {
        entries.emplace_back(Record{{"label", label}, {"value", Value(id).toInt()}});
    }
    std::ranges::stable_sort(entries, {}, [](const Value& entry) { return entry["value"].toInt(); });
    return ArrayList(Array(std::move(entries)));
}

ArrayList UserService::getDicLabelList(const QString& name) {
    return getDicList(name).getListByField("label");
}

}  // namespace yumo::user
