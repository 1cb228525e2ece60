/*
 * Runs the configuration entries and the column descriptions behind them against the test server,
 * and checks both the requests that go out and the answers that come back. A test makes a call,
 * lets the app settle, then compares the calls with `sent()` and the handler arguments with
 * `answered()`. Both helpers hand over what has gathered and then forget it, so a check covers
 * just the time since the last one and the order of checks matters. Some tests script a reply or
 * change a table by SQL first, to reach the failure paths.
 */
#include "framework/system/config.h"

#include "framework/component/form.h"
#include "framework/component/form_item.h"
#include "framework/component/text_input.h"
#include "framework/db/info.h"
#include "framework/db/table_test.h"

namespace test {
namespace {

using namespace kelo;

constexpr const char* kConfig = "kelo.framework.system.Config";
constexpr const char* kStandards = "身高体重标准表";
constexpr const char* kColumnList = "getPropertiesByClassPathForFlash";

class ConfigTest : public TableTest {
protected:
    // The handler writes to a local through a reference, so the app has to settle before this
    // returns. The Ref then keeps the entry alive for the caller, and stays null when nothing is
    // found or the handler does not run.
    Ref<Config> read(const QString& name) {
        Ref<Config> found;
        Config::getConfigByName(name, [&](Config* entry) { found = entry; });
        app.settle();
        return found;
    }
};

TEST_F(ConfigTest, TheFirstLookupLoadsTwoLayouts) {
    const QString lookup =
        "Dao(0).getUniqueForFlash['kelo.framework.system.Config','name',['身高体重标准表']]";
    // Three requests go out in this order: the columns of Info, then the Info row that describes
    // Config, then the lookup itself. Later lookups need just the last one.
    const Ref<Config> entry = read(kStandards);
    EXPECT_EQ(sent(), (QStringList{"Info(0).getPropertiesByClassPathForFlash['kelo.framework.db.Info']",
                                   "Dao(0).getUniqueForFlash['kelo.framework.db.Info','daoAbleClassPath',"
                                   "['kelo.framework.system.Config']]",
                                   lookup}));
    EXPECT_TRUE(entry->value().isList());
    // The change must not reach the entry: the next `value()` still gives endAge 2, not 99.
    entry->value()[0].set("endAge", 99);
    EXPECT_EQ(spelt(entry->value()[0]),
              "{startAge:1,endAge:2,height:{startValue:50,standard:57,endValue:64},"
              "weight:{startValue:3.2,standard:5.35,endValue:7.5}}");

    // A second lookup asks the server again and builds a new object, so two reads of one name do
    // not share state.
    EXPECT_NE(read(kStandards).get(), entry.get());
    EXPECT_EQ(sent(), QStringList{lookup});
    Config::getConfigByName("no such entry", note());
    EXPECT_EQ(answered(), "null");
}

TEST_F(ConfigTest, CallsBeforeTheFirstReplyEachLoad) {
    // Neither call waits for the other. Both find no layout loaded and both ask for the column
    // list, hence the count of 2.
    Config::getConfigByName("a", note());
    Config::getConfigByName("b", note());
    EXPECT_EQ(answered(), "null | null");
    EXPECT_EQ(app.server().calls(kColumnList).size(), 2U);
}

TEST_F(ConfigTest, AnEntryIsAddedChangedAndShownInAForm) {
    Config::addConfig("a", listOf({1, 2}), "n", note());
    EXPECT_EQ(sent().last(), "Config(0).addConfigForFlash[['a',<1,2>,'n']]");
    const Ref<Config> entry = read("a");
    EXPECT_EQ(entry->valueString(), "[1,2]");
    // Drops the lookup made by `read`, so that the next check sees the update alone.
    sent();

    // `name` already is 'a', so just `notes` is sent. The same update repeated has nothing left to
    // send, yet its handler still gets true.
    entry->update({{"notes", "m"}, {"name", "a"}}, note());
    EXPECT_EQ(sent(), QStringList{QString("Config(%1).update[{notes:'m'}]").arg(entry->kuid())});
    EXPECT_EQ(entry->notes(), "m");
    entry->update({{"notes", "m"}, {"name", "a"}}, note());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(answered(), "true | true | true");
    EXPECT_EQ(read("a")->notes(), "m");

    auto& form = open(create<Form>());
    auto& row = create<FormItem>();
    row.setValueField("notes");
    row.setComponent(create<TextInput>());
    form.attach(row);
    form.setValue(Value::owning(*entry));
    EXPECT_TRUE(app.shows("m"));
}

TEST_F(ConfigTest, TheWritersKeepAValuesKindAndANameUnique) {
    Config::updateConfig("a", 1, note());
    EXPECT_EQ(sent().last(), "Config(0).updateConfigForFlash[['a',1]]");
    EXPECT_EQ(answered(), "false");

    // The text "007" must not turn into the number 7, and null reads back as empty text. The first
    // round adds the entry, since the update above found none, and the later rounds overwrite it.
    const std::pair<Value, const char*> values[] = {{true, "true"}, {"007", "007"}, {nullptr, ""}};
    for (const auto& [value, text] : values) {
        Config::addOrUpdateConfig("a", value, note());
        EXPECT_EQ(answered(), "true");
        EXPECT_EQ(read("a")->getProperty2("valueString"), text);
    }

    // A taken name raises an alert and the handler is not called, so there is no answer at all.
    // Renaming an entry to a taken name ends the same way.
    Config::addConfig("a", 1, "", note());
    EXPECT_EQ(answered(), "");
    EXPECT_TRUE(app.dismissAlert("服务器消息:配置已存在"));
    read("a")->update({{"name", kStandards}}, note());
    EXPECT_EQ(answered(), "");
    EXPECT_TRUE(app.dismissAlert("服务器消息:配置已存在"));
}

TEST_F(ConfigTest, AClassThatTheServerLacksIsReportedAndTriedAgain) {
    app.server().sql("UPDATE table_infos SET daoAbleClassPath = 'gone'");
    Config::getConfigByName(kStandards, note());
    EXPECT_EQ(answered(), "");
    EXPECT_TRUE(app.dismissAlert("该类不存在或未启用：kelo.framework.system.Config"));

    // The statement has no WHERE, like the one above, so it touches each row of the table. The
    // read after it succeeds because the failed load was not remembered.
    app.server().sql("UPDATE table_infos SET daoAbleClassPath = ?", {kConfig});
    EXPECT_EQ(read(kStandards)->name(), kStandards);
}

TEST_F(ConfigTest, AMissingColumnListDoesNotCountAsLoaded) {
    // The null reply serves one call. The load stops there with a single request, and the later
    // read gets the server's own column list.
    script(kColumnList, nullptr);
    Config::getConfigByName(kStandards, note());
    EXPECT_EQ(answered(), "");
    EXPECT_EQ(sent().size(), 1);
    EXPECT_TRUE(app.dismissAlert("该类不存在或未启用：kelo.framework.db.Info"));
    EXPECT_FALSE(Info::dao().inited());
    EXPECT_EQ(read(kStandards)->name(), kStandards);
}

TEST_F(ConfigTest, GettersGiveNullForAColumnThatIsNotStored) {
    // No layout has been loaded at this point, so the getters must cope without any columns.
    EXPECT_EQ(create<Config>().getProperty("value"), Value(nullptr));
    EXPECT_EQ(create<Config>().getProperty("notes"), Value(nullptr));
    EXPECT_EQ(create<Info>().getProperty("properties"), Value(nullptr));
    EXPECT_FALSE(Config::dao().allProperties());
}

TEST_F(ConfigTest, ALookupByPathIsTheFirstUseOfAClass) {
    QList<int> counts;
    const auto count = [&](const Properties& columns) { counts.append(static_cast<int>(columns.size())); };
    // An unknown path and a class that is no table both answer with zero columns and send nothing.
    Dao::loadAllPropertiesByDaoAbleClassPath("no.such.Class", count);
    Dao::loadAllPropertiesByDaoAbleClassPath("Label", count);
    EXPECT_TRUE(sent().isEmpty());

    EXPECT_EQ(Dao::getDaoByDaoAbleClassPath(kConfig), nullptr);
    Dao::loadStorePropertiesByDaoAbleClassPath(kConfig, count);
    app.settle();
    // Loading Config has already loaded Info, so this handler runs at once, with no settling
    // before the check. The counts are 0 and 0 from above, 3 stored columns of Config and 7
    // columns of Info.
    Dao::loadAllPropertiesByDaoAbleClassPath("kelo.framework.db.Info", count);
    EXPECT_EQ(counts, (QList<int>{0, 0, 3, 7}));
    EXPECT_EQ(Dao::getDaoByDaoAbleClassPath(kConfig), &Config::dao());
}

TEST_F(ConfigTest, TheTypeNamesComeInTheDesignersOrder) {
    const ArrayList types = Info::propertyTypes();
    EXPECT_EQ(
        spelt(types),
        "<'字符串','长字符串','整型','长整型','字节','双精度型','浮点型','布尔型','日期型','日期型(短)',"
        "'日期型(年)','时间','对象','列表','数组','地址','地址(短)','部门','岗位'>");
    // Each call builds a new list, so a caller that edits its list does not disturb another.
    EXPECT_NE(types.identity(), Info::propertyTypes().identity());
}

TEST_F(ConfigTest, TheDesignerServicesGoToTheInfoClass) {
    Ref<Info> info;
    Info::dao().getUnique_Array("daoAbleClassPath", {kConfig}, [&](Info* found) { info = found; });
    sent();
    EXPECT_TRUE(info->enabled());
    for (const char* method : {"createCode", "getAllChildClass", "getAllClass", "changeToNewConfig"}) {
        app.server().always(method, Fault::data(8));
    }

    Info::createCode(listOf({1}), "base", true, false, true, "out", false, note());
    Info::workflowClassLoadFunction(nullptr, note());
    Info::daoableClassLoadFunctionHasRealFileType(nullptr, note());
    info->changeToNewConfig(note());
    QStringList calls = sent();
    // Sorted because the order in which the four calls arrive is not part of the check. Three
    // address the class with kuid 0, while `changeToNewConfig` addresses the record it is called
    // on.
    calls.sort();
    EXPECT_EQ(calls, (QStringList{"Info(0).createCode[<1>,'base',true,false,true,'out',false]",
                                  "Info(0).getAllChildClass['kelo.framework.workflowengine.WorkflowBase']",
                                  "Info(0).getAllClass[true]", "Info(1).changeToNewConfig[]"}));
    EXPECT_EQ(answered(), "8 | 8 | 8 | 8");
}

}  // namespace
}  // namespace test
