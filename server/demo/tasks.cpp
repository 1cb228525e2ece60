#include "server/demo/tasks.h"

#include <QHash>
#include <algorithm>
#include <array>

#include "server/demo/demo.h"
#include "server/demo/rich_text.h"
#include "server/demo/story.h"

namespace standin::demo {
namespace {

struct Stage {
    int fromAge;
    const char* name;
};

/// Latest first.
constexpr std::array kStages{Stage{72, "学龄初期"}, Stage{36, "学龄前期"}, Stage{24, "自主探索期"},
                             Stage{12, "学步期"},   Stage{6, "坐爬期"},    Stage{0, "感官萌芽期"}};

const char* stageAt(int age) {
    return std::ranges::find_if(kStages, [age](const Stage& stage) { return stage.fromAge <= age; })->name;
}

QStringList textsOf(const Value& array) {
    QStringList texts;
    for (const Value& item : array.items()) texts.append(item.toString());
    return texts;
}

List guidanceOf(const Value& game) {
    QStringList steps;
    for (const QString& step : textsOf(game["steps"]))
        steps.append(QString::number(steps.size() + 1) + ". " + step);

    RichText guidance;
    guidance.section("游戏准备", game["needs"].toString()).section("怎么玩", steps.join('\n'));
    if (game.has("video")) guidance.picture("guide-wide").video(game["video"].toString());
    return guidance.section("小提示", game["tip"].toString()).blocks();
}

}  // namespace

int addGame(const Seed& seed, const Value& game, TaskType type) {
    QStringList trained;
    for (const Value& label : game["trains"].items()) {
        trained.append(QString::number(choiceId("培养智力", label)));
    }
    const Record columns{{"type", type},
                         {"taskName", game["name"]},
                         {"icon", fileId(game["picture"].toString())},
                         {"lastType", game["category"]},
                         {"ability", game["ability"]},
                         {"intelligence", trained.join(',')},
                         {"train_stageName", stageAt(game["age"].toInt())},
                         {"age", game["age"]},
                         {"myevalu_method", guidanceOf(game)},
                         {"growthValue", game["growth"]},
                         {"coin", game["coin"]},
                         {"cycle_daysnum", game["cycle"]}};
    return createTask(seed.db, columns, textsOf(game["standards"]));
}

void addExecution(const Seed& seed, const BabyTask& task, const Value& entry, const QDateTime& when) {
    const Execution execution{diaryColumns(entry),
                              standardId(seed.db, task.taskId, entry["score"].toString()),
                              entry["endsEarly"].toBool()};
    merge(execution.diary, traitColumns(entry["traits"].toArray()));
    const auto reward = recordExecution(seed.db, task, execution, when);
    if (!reward) throw Error("cannot record a demo execution of " + when.toString(Qt::ISODate));
    addComments(seed, reward->diaryId, entry, when);
}

void seedTasks(const Seed& seed) {
    QHash<QString, int> taskIds;
    for (const Value& game : readTable("tasks")) {
        taskIds.insert(game["name"].toString(), addGame(seed, game, kGrowthTask));
    }
    for (const Value& entry : readTable("executions")) {
        const BabyTask task{authorOf(seed, entry["baby"]).babyId, taskIds.value(entry["task"].toString())};
        addExecution(seed, task, entry, timeOf(seed, entry["daysAgo"].toInt(), entry["at"]));
    }
}

}  // namespace standin::demo
