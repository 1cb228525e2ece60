#include "framework/db/info.h"

#include "framework/db/strict_value.h"
#include "framework/reflect/describe.h"
#include "framework/tools/object_util.h"

namespace kelo {

const ClassInfo& Info::staticClass() {
    static const ClassInfo info =
        Describe<Info, DaoAble>("kelo.framework.db.Info")
            .property("name", &Info::name)
            .property("daoAbleClassPath", &Info::daoAbleClassPath)
            .property("indexs", &Info::indexs)
            .property("properties", &Info::properties)
            .property("enabled", &Info::enabled)
            .property("editable", &Info::editable)
            .staticFunction("dao", &Info::dao)
            .staticFunction("workflowClassLoadFunction", &Info::workflowClassLoadFunction)
            .staticFunction("classLoadFunction", &Info::classLoadFunction)
            .staticFunction("daoableClassLoadFunction", &Info::daoableClassLoadFunction)
            .staticFunction("daoableClassLoadFunctionHasRealFileType",
                            &Info::daoableClassLoadFunctionHasRealFileType);
    return info;
}

CacheAllDao& Info::dao() {
    return CacheAllDao::of<Info>();
}

std::optional<QString> Info::name() const {
    return textOrNull(_getProperty("name"));
}

std::optional<QString> Info::daoAbleClassPath() const {
    return textOrNull(_getProperty("daoAbleClassPath"));
}

bool Info::enabled() const {
    return isTrue(_getProperty("enabled"));
}

bool Info::editable() const {
    return isTrue(_getProperty("editable"));
}

bool Info::loggerEnabled() const {
    return isTrue(_getProperty("loggerEnabled"));
}

// Not through `getProperty`, which would come back to the getter for a column that is not stored.
std::optional<ArrayList> Info::copyOfList(const QString& column) const {
    const Value list = _getProperty(column);
    return list.isList() ? std::optional(ArrayList(ObjectUtil::deepCopy(list))) : std::nullopt;
}

void Info::changeToNewConfig(const Function& complete) {
    executeRemoteMethod("changeToNewConfig", {}, complete);
}

void Info::loadProperties(const QString& path, const Function& resultHander) {
    ESB::send(0, staticClass().path(), "getPropertiesByClassPathForFlash", {path},
              [resultHander](const Value& descriptors) { resultHander.call({descriptors}); });
}

void Info::createCode(const ArrayList& kuids, const QString& baseClassPath, bool serverClasses,
                      bool clientClasses, bool cover, const QString& exportPath, bool usePropertyName,
                      const Function& resultHander) {
    dao().sendToDaoAble(
        0, "createCode",
        {kuids, baseClassPath, serverClasses, clientClasses, cover, exportPath, usePropertyName},
        resultHander);
}

void Info::getAllChildClass(const QString& parentClassPath, const Function& resultHander) {
    dao().sendToDaoAble(0, "getAllChildClass", {parentClassPath}, resultHander);
}

void Info::getAllDaoAbleClass(bool hasRealFileType, const Function& complete) {
    dao().sendToDaoAble(0, "getAllClass", {hasRealFileType}, complete);
}

void Info::workflowClassLoadFunction(const Value& /*component*/, const Function& complete) {
    getAllChildClass("kelo.framework.workflowengine.WorkflowBase", complete);
}

void Info::classLoadFunction(const Value& /*component*/, const Function& complete) {
    getAllChildClass("", complete);
}

void Info::daoableClassLoadFunction(const Value& /*component*/, const Function& complete) {
    getAllDaoAbleClass(false, complete);
}

void Info::daoableClassLoadFunctionHasRealFileType(const Value& /*component*/, const Function& complete) {
    getAllDaoAbleClass(true, complete);
}

}  // namespace kelo
