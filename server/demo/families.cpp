#include <array>

#include "server/demo/demo.h"
#include "server/model/accounts.h"
#include "server/model/dictionaries.h"
#include "server/model/growth.h"
#include "server/model/passwords.h"

namespace standin::demo {
namespace {

struct Child {
    const char* name;
    Sex sex;
    int months;
    int days;
    const char* portrait;
};

struct Family {
    const char* relation;
    const char* address;
    Child child;
};

constexpr Child kDoudou{"豆豆", kBoy, 14, 6, "baby-1"};
constexpr Child kDuoduo{"朵朵", kGirl, 42, 19, "baby-2"};

constexpr std::array<Family, kOtherFamilyCount> kOtherFamilies{{
    {"妈妈", "湖北省/武汉市/武昌区", {"糖糖", kGirl, 15, 12, "baby-4"}},
    {"爸爸", "湖北省/武汉市/洪山区", {"乐乐", kBoy, 14, 20, "baby-3"}},
    {"妈妈", "浙江省/杭州市/西湖区", {"小米", kGirl, 13, 3, "baby-6"}},
    {"妈妈", "广东省/深圳市/南山区", {"安安", kBoy, 16, 9, "baby-5"}},
    {"奶奶", "四川省/成都市/锦江区", {"汤圆", kGirl, 14, 1, "baby-8"}},
    {"妈妈", "江苏省/南京市/玄武区", {"石头", kBoy, 18, 15, "baby-7"}},
    {"爸爸", "湖南省/长沙市/岳麓区", {"悠悠", kGirl, 12, 24, "baby-2"}},
    {"妈妈", "湖北省/武汉市/江岸区", {"壮壮", kBoy, 15, 27, "baby-3"}},
    {"妈妈", "陕西省/西安市/雁塔区", {"樱桃", kGirl, 17, 4, "baby-4"}},
    {"外婆", "福建省/厦门市/思明区", {"球球", kBoy, 11, 18, "baby-5"}},
    {"妈妈", "山东省/青岛市/市南区", {"暖暖", kGirl, 14, 13, "baby-6"}},
    {"爸爸", "湖北省/武汉市/汉阳区", {"辰辰", kBoy, 20, 2, "baby-7"}},
    {"妈妈", "河南省/郑州市/金水区", {"小满", kGirl, 13, 22, "baby-8"}},
    {"妈妈", "湖北省/宜昌市/西陵区", {"年糕", kBoy, 16, 25, "baby-1"}},
}};

/// How long the families have been using the app.
constexpr int kDaysSinceRegistration = 200;
/// What each baby earned before the stretch of time that the demo records cover.
constexpr int kEarlierGrowth = 120;

void addChild(const Seed& seed, int userId, const Child& child, const char* relation) {
    const QDateTime birthday = seed.now.date().addDays(-child.days).addMonths(-child.months).startOfDay();
    const QDateTime registered = seed.daysAgo(kDaysSinceRegistration, 20, 30);
    const NewBaby baby{child.name, birthday, child.sex, dictionaryId("关系", relation),
                       pictureKey(child.portrait)};
    awardGrowth(seed.db, createBaby(seed.db, userId, baby, registered), kEarlierGrowth, registered);
}

void addFamily(const Seed& seed, const QString& phone, bool canLogIn, const Family& family) {
    const QString verifier = canLogIn ? seed.passwords.makeVerifier(phone, md5(kPassword)) : QString();
    const int userId = createUser(seed.db, phone, verifier);
    const bool isFather = QString(family.relation) == "爸爸";
    seed.db.insert("user_infos", {{"user_id", userId},
                                  {"portrait", pictureKey(isFather ? "parent-2" : "parent-1")},
                                  {"sex", isFather ? kBoy : kGirl},
                                  {"address", family.address},
                                  {"area", QString(family.address).section('/', 0, 1)}});
    addChild(seed, userId, family.child, family.relation);
}

}  // namespace

void seedFamilies(const Seed& seed) {
    addFamily(seed, kPhone, true, {"妈妈", "湖北省/武汉市/江汉区", kDoudou});
    addChild(seed, kUserId, kDuoduo, "妈妈");

    const qlonglong firstPhone = QString(kOtherPhone).toLongLong();
    for (int family = 0; family < kOtherFamilyCount; ++family) {
        addFamily(seed, QString::number(firstPhone + family), family == 0, kOtherFamilies[family]);
    }
}

}  // namespace standin::demo
