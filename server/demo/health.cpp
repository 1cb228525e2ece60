#include <array>
#include <optional>
#include <vector>

#include "server/demo/demo.h"
#include "server/model/ill_cases.h"
#include "server/model/measurements.h"

namespace standin::demo {
namespace {

struct CheckUp {
    int babyId;
    int daysAgo;
    double height;
    double weight;
};

constexpr std::array<CheckUp, 6> kCheckUps{{
    {kBabyId, 330, 55.2, 5.6},
    {kBabyId, 240, 65, 7.6},
    {kBabyId, 150, 70.8, 8.9},
    {kBabyId, 60, 74, 9.6},
    {kOlderBabyId, 190, 95.5, 14.1},
    {kOlderBabyId, 25, 99, 15.2},
}};

constexpr int kShelfLifeMonths = 18;

struct Medicine {
    const char* name;
    const char* notes;
    const char* photo = nullptr;
};

/// One time at the doctor's.
struct Visit {
    int daysAgo;
    const char* photo;
    std::vector<Medicine> medicines;
};

struct Illness {
    int babyId;
    const char* title;
    /// The first one opens the case.
    std::vector<Visit> visits;
    std::optional<int> curedDaysAgo;
};

std::vector<Illness> illnesses() {
    return {
        {kBabyId, "湿疹", {{130, nullptr, {{"婴儿润肤霜", "洗澡后薄涂，早晚各一次"}}}}, 121},
        {kBabyId,
         "幼儿急疹",
         {{45,
           "photo-thermometer",
           {{"退热口服液", "高烧时按医嘱服用，多喝水", "photo-medicine"},
            {"退热贴", "贴在额头，睡前换一片"}}},
          {42, nullptr, {{"炉甘石洗剂", "烧退后出疹，痒的时候涂一点"}}}},
         39},
        {kOlderBabyId,
         "咳嗽",
         {{3, nullptr, {{"止咳糖浆", "饭后服用，一天三次", "photo-medicine"}}}},
         std::nullopt},
    };
}

QString keyOrNone(const char* photo) {
    return photo ? pictureKey(photo) : QString();
}

void addCheckUp(const Seed& seed, const CheckUp& checkUp) {
    const auto add = [&](Quantity quantity, double value, int minute) {
        seed.db.insert("measurements", {{"baby_id", checkUp.babyId},
                                        {"type", quantity},
                                        {"value", value},
                                        {"dateline", seed.daysAgo(checkUp.daysAgo, 9, minute)}});
    };
    add(kWeight, checkUp.weight, 30);
    add(kHeight, checkUp.height, 32);
}

/// The columns that a case and a follow-up visit share.
Record visitColumns(const Seed& seed, int babyId, const Visit& visit) {
    const QDateTime recorded = seed.daysAgo(visit.daysAgo, 19, 45);
    Array pills;
    for (const Medicine& medicine : visit.medicines) {
        pills.append(Record{{"name", medicine.name},
                            {"qualityTime", recorded.addMonths(kShelfLifeMonths).toString(kPickerDateFormat)},
                            {"notes", medicine.notes},
                            {"files", keyOrNone(medicine.photo)},
                            {"dateline", recorded.addSecs(pills.size()).toString("yyyy-MM-dd HH:mm:ss")}});
    }
    return {{"baby_id", babyId},
            {"illTime", seed.daysAgo(visit.daysAgo)},
            {"files", keyOrNone(visit.photo)},
            {"pills", List(pills)},
            {"dateline", recorded}};
}

void addIllness(const Seed& seed, const Illness& illness) {
    int caseId = 0;
    for (const Visit& visit : illness.visits) {
        const Record columns = visitColumns(seed, illness.babyId, visit);
        columns.set("parent_id", caseId);
        const int id = seed.db.insert("ill_cases", columns);
        if (caseId == 0) caseId = id;
    }
    const QString cureDate =
        illness.curedDaysAgo ? seed.daysAgo(*illness.curedDaysAgo).toString(kPickerDateFormat) : QString();
    seed.db.update("ill_cases", caseId, {{"title", illness.title}, {"endTime", cureDate}});
}

/// Only 朵朵 has had her blood checked.
void addElementChecks(const Seed& seed) {
    const auto add = [&](int daysAgo, const Record& readings) {
        seed.db.insert(
            "element_checks",
            {{"baby_id", kOlderBabyId}, {"readings", readings}, {"dateline", seed.daysAgo(daysAgo)}});
    };
    add(190, {{"zinc", 47.5}, {"iron", 7.1}, {"calcium", 1.68}, {"magnesium", 1.45}, {"lead", 32}});
    add(25, {{"zinc", 58.4}, {"iron", 8.26}, {"calcium", 1.74}, {"magnesium", 1.52}, {"lead", 28}});
}

}  // namespace

void seedHealth(const Seed& seed) {
    for (const CheckUp& checkUp : kCheckUps) addCheckUp(seed, checkUp);
    for (const Illness& illness : illnesses()) addIllness(seed, illness);
    addElementChecks(seed);
}

}  // namespace standin::demo
