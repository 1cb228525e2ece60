/*
 * Checks how a Dao turns calls into requests and replies into records, using an invented table
 * whose layout is itself a scripted reply. The fixture creates the Dao and loads the layout, and
 * `expectExchanges` then pairs one scripted reply with the one request and the one answer it
 * should lead to. The tests cover reading, adding, updating and deleting, with the server
 * returning either bare results or the stored data. The last ones look at the records themselves:
 * how they share their row, take values from maps and outlive a new layout.
 */
#include "framework/db/dao.h"

#include "framework/db/cache_all_dao.h"
#include "framework/db/cache_all_dao_able.h"
#include "framework/db/table_test.h"
#include "framework/reflect/describe.h"
#include "framework/tools/object_util.h"

namespace test {
namespace {

using namespace kelo;

/// Its table stores `name` and `age`; `mood` lives in a member, and `toys` nowhere.
class Pet : public CacheAllDaoAble {
    KELO_CLASS

public:
    // Dereferences the lookup directly, so a Dao for this path has to exist before a record asks
    // for it. The fixture creates one first.
    Dao& getDao() const override { return *Dao::getDaoByDaoAbleClassPath("zoo.Pet"); }

    const QString& mood() const { return mood_; }
    void setMood(const QString& mood) {
        // Gives the tests a setter that fails, to show what filling a record from a map does with
        // the error.
        if (mood == "cross") throw Error("not a mood of pets");
        mood_ = mood;
    }

private:
    QString mood_;
};

const ClassInfo& Pet::staticClass() {
    static const ClassInfo info =
        Describe<Pet, DaoAble>("zoo.Pet").property("_mood", &Pet::mood, &Pet::setMood);
    return info;
}

ArrayList petColumns() {
    // `name` and `age` take slots 0 and 1 of a row, and the kuid follows them. The default 0 of
    // `name` does not fit a text column, and `mood` and `toys` share one caption; tests below rely
    // on both.
    return listOf({Record{{"name", "name"}, {"chineseName", "名字"}, {"type", "字符串"}, {"defaultValue", 0}},
                   Record{{"name", "mood"}, {"chineseName", "其他"}, {"type", "字符串"}, {"store", false}},
                   Record{{"name", "age"}, {"chineseName", "年龄"}, {"type", "整型"}, {"defaultValue", 1}},
                   Record{{"name", "toys"}, {"chineseName", "其他"}, {"type", "列表"}, {"store", false}}});
}

class DaoTest : public TableTest {
protected:
    DaoTest() { useTable(false); }

    void useTable(bool returnsData) {
        // Replaces the Dao of the fixture, so the layout has to be loaded again. The flag decides
        // whether adding and updating use the calls that return data.
        dao = create<CacheAllDao>(Pet::staticClass(), returnsData);
        reload(petColumns());
    }

    void reload(const ArrayList& columns, const Value& caption = "宠物") {
        const Record byAge{
            {"name", "byAge"}, {"chineseName", "按年龄"}, {"cascadeView", true}, {"properties", "age"}};
        script("getUniqueForFlash",
               Array{caption, "zoo.Pet", listOf({byAge}), columns, true, true, false, 9});
        // The reply must be scripted before this asks for it. `sent()` then settles, which lets
        // the layout take effect, and drops the request from later checks.
        dao->reLoadInfo();
        sent();
    }

    Ref<Pet> pet(const char* name, int age, int kuid) {
        // A row lists the stored columns in order with the kuid last, as in ['Rex',3,5].
        return dynamic_cast<Pet*>(dao->getDaoAble(Array{name, age, kuid}));
    }

    static ArrayList owning(std::initializer_list<Ref<Pet>> pets) {
        ArrayList list;
        // An owning value keeps the pet alive once the Ref passed in is gone.
        for (const Ref<Pet>& each : pets) list.addItem(Value::owning(*each));
        return list;
    }

    struct Exchange {
        std::function<void()> call;
        /// The method, and its arguments after the class path.
        QString method;
        QString arguments;
        Value reply;
        QString answer;
    };

    // Each exchange scripts its reply, makes the call and drains both requests and answers, so
    // nothing carries over to the next. A second request would be joined to the first and fail the
    // comparison. State changed by one exchange does remain, so their order can matter.
    void expectExchanges(const std::vector<Exchange>& exchanges) {
        for (const Exchange& exchange : exchanges) {
            SCOPED_TRACE((exchange.method + ' ' + spelt(exchange.reply)).toStdString());
            script(exchange.method, exchange.reply);
            exchange.call();
            EXPECT_EQ(sent().join(' '),
                      "Dao(0)." + exchange.method + "['zoo.Pet'" + exchange.arguments + ']');
            EXPECT_EQ(answered(), exchange.answer);
        }
    }

    Ref<Dao> dao;
    const Array rex{"Rex", 3, 5};
    const QString rexRecord = "#{name:'Rex',age:3,kuid:5}";
};

TEST_F(DaoTest, TheLayoutDescribesTheTable) {
    EXPECT_EQ(dao->name(), "宠物");
    EXPECT_EQ(dao->numProprety(), 2);
    EXPECT_EQ(dao->getIndex("age"), 1);
    EXPECT_EQ(dao->getIndex("mood"), -1);
    EXPECT_TRUE(dao->hasProperty("mood"));
    // Two columns have the caption 其他, and the later one, `toys`, wins.
    EXPECT_EQ(spelt(dao->propertyChineseToEnglish()), "{名字:'name',其他:'toys',年龄:'age'}");
    // `name` is missing because its default 0 is not text.
    EXPECT_EQ(spelt(dao->defaultValue()), "{age:1}");
    EXPECT_EQ(spelt(dao->getDataGridHeadProvider().getListByField("dataField")), "<'name','mood','age'>");
    ASSERT_TRUE(dao->getCascadeViewIndex());
    EXPECT_TRUE(dao->getCascadeViewIndex()->hasProperty("age"));
    EXPECT_EQ(dao->getIndexInfoByName("byAge"), dao->getIndexInfoByChineseName("按年龄"));
    EXPECT_FALSE(dao->getIndexInfoByName("按年龄"));
}

TEST_F(DaoTest, AnUnknownTypeLeavesTheLayoutAsItWas) {
    // One unknown type rejects the whole layout, so even the new caption is not taken over.
    reload(listOf({Record{{"name", "photo"}, {"type", "图片"}}}), "照片");
    EXPECT_EQ(dao->name(), "宠物");
    EXPECT_EQ(dao->numProprety(), 2);
}

TEST_F(DaoTest, ATableWithoutACaptionCallsAtOnceButReloadsWhenAsked) {
    reload(petColumns(), nullptr);
    EXPECT_EQ(dao->name(), "zoo.Pet");
    script("delete", true);
    // Sends the deletion alone, without asking for the layout first, although the caption was
    // null. The class path stands in as the name. An explicit `loadInfo` does ask the server
    // again.
    dao->del(5, {});
    EXPECT_EQ(sent().size(), 1);
    dao->loadInfo({});
    EXPECT_EQ(sent().size(), 1);
}

TEST_F(DaoTest, RowsAreRead) {
    // The null row shows a difference: `gets` keeps it, so results stay in line with the kuids
    // asked for, while `getAll` and `queryFromIndex` leave it out. For a null reply `getAll`
    // answers null but `fuzzySearch` an empty list. The grouping queries pass the reply on
    // untouched.
    const Value rows = listOf({rex, nullptr});
    const Record group{{"age", "sum"}};
    const ArrayList condition = listOf({1});
    const QString onlyRex = '<' + rexRecord + '>';
    expectExchanges({
        {[&] { dao->get(5, note()); }, "getForFlash", ",5", rex, rexRecord},
        {[&] { dao->get(6, note()); }, "getForFlash", ",6", nullptr, "null"},
        {[&] {
             dao->gets(listOf({5, 6}), note());
         },
         "getForFlash", ",<5,6>,true", rows, '<' + rexRecord + ",null>"},
        {[&] {
             dao->getUnique_Map("byAge", {{"age", 3}}, note());
         },
         "getUniqueForFlash", ",'byAge',{age:3}", rex, rexRecord},
        {[&] { dao->getAll(note()); }, "getAllForFlash", "", rows, onlyRex},
        {[&] { dao->getAll(note()); }, "getAllForFlash", "", nullptr, "null"},
        {[&] { dao->queryFromIndex("byAge", {}, {}, {}, note()); }, "queryFromIndexForFlash",
         ",'byAge',null,'',[]", rows, onlyRex},
        {[&] { dao->queryAll({}, "m", {2}, note()); }, "queryAllForFlash", ",<>,'m',[2]", nullptr, "null"},
        {[&] { dao->fuzzySearch("R", note()); }, "fuzzySearch", ",'R'", nullptr, "<>"},
        {[&] { dao->queryGroupBy("byAge", "age", group, condition, "m", {2}, note(), false); },
         "queryGroupBy", ",'byAge','age',{age:'sum'},<1>,'m',[2],false", rex, "['Rex',3,5]"},
        {[&] { dao->queryAllGroup(group, condition, "m", {}, note()); }, "queryAllGroup",
         ",{age:'sum'},<1>,'m',[]", 8, "8"},
        {[&] { dao->queryAllGroupBy({"age"}, {}, condition, {}, {}, note()); }, "queryAllGroupBy",
         ",<'age'>,{},<1>,'',[],true", 8, "8"},
        {[&] { dao->getUniqueDataByIndex("byAge", {3}, note()); }, "getUniqueDataByIndex", ",'byAge',[3]", 8,
         "8"},
    });

    // Without a list there is nothing to ask, so the answer is an empty list and no request.
    dao->gets(std::nullopt, note());
    EXPECT_EQ(answered(), "<>");
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(DaoTest, WithoutReturnDataTheClientMakesTheRecords) {
    // The server replies with kuids and the client fills in the rest. With the reply [5,0,7,8] the
    // second record is dropped for its 0, the extra 8 is ignored, and the null age of the third
    // becomes the default 1. A column absent from the map, like `age` in {name:7}, stays null
    // instead. With the extra argument true a failed record stays as null, and the text "6" counts
    // as failed.
    const ArrayList maps = listOf({Record{{"age", "2"}}, Record{}, Record{{"age", nullptr}}});
    const QString mapsSent = ",<{age:'2'},{},{age:null}>";
    expectExchanges({
        {[&] {
             dao->add({{"name", 7}}, note());
         },
         "add", ",{name:7}", 1 << 29, "#{name:'7',age:null,kuid:536870912}"},
        {[&] { dao->add({}, note()); }, "add", ",{}", nullptr, "null"},
        {[&] { dao->adds(maps, note()); }, "add", mapsSent, listOf({5, 0, 7, 8}),
         "<#{name:null,age:2,kuid:5},#{name:null,age:1,kuid:7}>"},
        {[&] { dao->adds(maps, note(), true); }, "add", mapsSent, listOf({5, "6"}),
         "<#{name:null,age:2,kuid:5},null>"},
        {[&] {
             dao->update(5, {{"age", 4}}, note());
         },
         "update", ",5,{age:4}", 8, "8"},
        {[&] { dao->updates(maps, note()); }, "update", mapsSent, 8, "8"},
        {[&] {
             dao->dels(listOf({5, 6}), note());
         },
         "delete", ",<5,6>", 8, "8"},
    });
}

TEST_F(DaoTest, WithReturnDataTheServerSaysWhatWasStored) {
    useTable(true);
    // The data the server returns is merged into the caller's own map, which is why `map` and
    // `maps` are compared again after the exchanges.
    const Record map{{"age", 4}};
    const ArrayList maps = listOf({Record{}, Record{}});
    const Record returned{{"name", "Rex"}};
    const ArrayList pets = owning({pet("A", 1, 5), pet("B", 1, 6)});
    const auto age = [&] {
        // The second pet already has age 1, so just the first is sent. A null reply gives
        // <false,true>, where the unchanged pet counts as done. It also leaves the first pet at
        // age 1, so the same call sends the same request again.
        dao->updateDaoAbles(pets, listOf({Record{{"age", 2}}, Record{{"age", 1}}}), note());
    };
    expectExchanges({
        {[&] { dao->add({}, note()); }, "addReturnData", ",{}", rex, rexRecord},
        {[&] { dao->adds(maps, note(), true); }, "addReturnData", ",<{},{}>", listOf({0, rex}),
         "<null," + rexRecord + '>'},
        {[&] { dao->update(5, map, note()); }, "updateReturnMapData", ",5,{age:4}", nullptr, "false"},
        {[&] { dao->update(5, map, note()); }, "updateReturnMapData", ",5,{age:4}", returned, "true"},
        {[&] { dao->updates(maps, note()); }, "updateReturnMapData", ",<{},{}>", listOf({returned}),
         "<true,false>"},
        {age, "updateReturnData", ",<{age:2,kuid:5}>", nullptr, "<false,true>"},
        {age, "updateReturnData", ",<{age:2,kuid:5}>", listOf({rex}), "null"},
    });
    EXPECT_EQ(spelt(map), "{age:4,name:'Rex'}");
    EXPECT_EQ(spelt(maps), "<{name:'Rex'},{}>");
    EXPECT_EQ(spelt(pets.getItemAt(0)), rexRecord);

    const Ref<Pet> one = pet("A", 1, 5);
    // The null reply must leave the age at 1, or the second update would find no change and send
    // nothing. Settling inside the loop finishes one reply before the next is scripted.
    for (const Value& reply : {Value(nullptr), Value(rex)}) {
        script("updateReturnData", reply);
        one->update({{"age", 2}}, note());
        app.settle();
    }
    EXPECT_EQ(answered(), "false | true");
    EXPECT_EQ(spelt(*one), rexRecord);
}

TEST_F(DaoTest, ABatchUpdateAppliesWhatTheServerAccepted) {
    // The last two are deleted records, which share the kuid 0.
    const ArrayList pets = owning({pet("A", 1, 5), pet("B", 1, 0), pet("C", 1, 0)});
    const auto age = [&] {
        // The text "1" equals the stored age 1 after conversion, so the first pet is not sent. The
        // replies [true,1] belong to the other two by position, as their shared kuid cannot tell
        // them apart. A plain true is accepted and 1 is not, which gives <true,true,false>.
        dao->updateDaoAbles(pets, listOf({Record{{"age", "1"}}, Record{{"age", "2"}}, Record{{"age", 3}}}),
                            note());
    };
    const auto ages = [&] { return spelt(Dao::daoAbleToMapData(pets).getListByField("age")); };

    expectExchanges(
        {{age, "update", ",<{age:'2',kuid:0},{age:3,kuid:0}>", listOf({true, 1}), "<true,true,false>"}});
    EXPECT_EQ(ages(), "<1,2,1>");
    // Just the third pet still differs. Here a null reply means the changes are applied, unlike
    // the calls that return data.
    expectExchanges({{age, "update", ",<{age:3,kuid:0}>", nullptr, "null"}});
    EXPECT_EQ(ages(), "<1,2,3>");
    // Nothing differs any more, so the handler gets null without a request.
    age();
    EXPECT_EQ(answered(), "null");
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(DaoTest, ADeletedRecordKeepsItsValuesAndAddressesObjectZero) {
    const Ref<Pet> first = pet("A", 1, 5);
    const Ref<Pet> second = pet("B", 2, 6);
    // The refused first deletion must leave both kuids in place, since the next two exchanges
    // still send 5 and 6. For a single record the reply 1 counts as success.
    expectExchanges({
        {[&] {
             dao->delDaoAbles(owning({first, second}), note());
         },
         "delete", ",<5,6>", nullptr, "false"},
        {[&] { first->del(note()); }, "delete", ",5", 1, "true"},
        {[&] { dao->delDaoAbles(owning({second}), note()); }, "delete", ",<6>", true, "true"},
    });
    EXPECT_EQ(second->kuid(), 0);

    script("update", nullptr);
    // With its kuid now 0, the record addresses its own class rather than the Dao. The null reply
    // is a failure, so the age stays 1.
    first->update({{"age", 9}}, note());
    EXPECT_EQ(sent(), QStringList{"Pet(0).update[{age:9}]"});
    EXPECT_EQ(answered(), "false");
    EXPECT_EQ(spelt(*first), "#{name:'A',age:1,kuid:0}");
}

TEST_F(DaoTest, ChangeDetectionPrunesTheCallersMap) {
    const Record map{{"kuid", 1}, {"name", "Rex"}, {"age", "3"}, {"mood", "glad"}, {"colour", "red"}};
    // Nothing is left to update, hence false. The map loses `name` and `age`, which match ("3"
    // converts to 3), as well as the unstored `mood` and the unknown `colour`. The record handle
    // is const, but its contents are shared with the caller.
    EXPECT_FALSE(pet("Rex", 3, 5)->_beginUpdate(map));
    EXPECT_EQ(spelt(map), "{kuid:1}");
}

TEST_F(DaoTest, AMapFillsSlotsAndMembers) {
    // The null entry gives no record. The age stays the text '3' without conversion, and a kuid
    // given as text is not accepted, so the second record has kuid 0.
    const ArrayList records = dao->mapDataToDaoAble(listOf(
        {nullptr, Record{{"kuid", 5}, {"age", "3"}, {"mood", "glad"}, {"toys", 2}}, Record{{"kuid", "6"}}}));
    EXPECT_EQ(spelt(records), "<#{name:null,age:'3',kuid:5},#{name:null,age:null,kuid:0}>");

    Pet& filled = *records.getItemAt(0).as<Pet>();
    // The kuid in the map is ignored, and the error thrown for "cross" does not stop `age` from
    // being set. `setProperty` with "mood" does not reach the member, while `_update` does and
    // turns 1.5 into text.
    filled.setMapPropreties({{"kuid", 8}, {"mood", "cross"}, {"age", 4}});
    filled.setProperty("mood", "sad");
    EXPECT_EQ(spelt(filled), "#{name:null,age:4,kuid:5}");
    EXPECT_EQ(filled.getProperty("_mood"), "glad");
    filled._update({{"mood", 1.5}});
    EXPECT_EQ(filled.mood(), "1.5");
    EXPECT_THROW(filled.getValueByExpression("age"), Error);
}

TEST_F(DaoTest, ARecordAdoptsItsRowButACopyDoesNot) {
    const Value original = Value::owning(*dao->getDaoAble(rex));
    const Value copy = ObjectUtil::deepCopy(original);
    // The record uses this very array as its row, so the change shows through it. The deep copy
    // has a row of its own and keeps age 3. The fixture is built anew for each test, so the change
    // does not leak.
    rex.items()[1] = 4;
    EXPECT_EQ(original.as<Pet>()->getProperty("age"), 4);
    EXPECT_EQ(spelt(copy), rexRecord);
}

TEST_F(DaoTest, ARecordOutlivesAReloadThatAddsColumns) {
    const Ref<Pet> old = pet("Rex", 3, 5);
    const ArrayList columns = petColumns();
    for (const char* name : {"legs", "tails"}) columns.addItem(Record{{"name", name}, {"type", "整型"}});
    reload(columns);
    // The old row is ['Rex',3,5], and in the new layout `legs` takes slot 2, where the kuid 5
    // sits. The record must answer null here, not 5, and setting `tails` must leave the kuid
    // intact.
    EXPECT_EQ(old->getProperty("legs"), Value(nullptr));
    old->setProperty("tails", 1);
    EXPECT_EQ(spelt(*old), "#{name:'Rex',age:3,legs:null,tails:1,kuid:5}");
}

}  // namespace
}  // namespace test
