/*
 * Compares reading a large reply from AMF3 with reading the same reply from JSON. One value is
 * built in memory and encoded both ways, each form is read back once as a check, and then each
 * decoder is timed over the same bytes. The result is the ratio of the two medians, with Qt's own
 * JSON parser as the yardstick.
 */
#include <QJsonDocument>
#include <cstdio>
#include <stdexcept>

#include "measures.h"
#include "platform/amf3/amf3.h"
#include "platform/value/json.h"

namespace bench {
namespace {

// The record count sets how large the decoded reply is. The run count is odd, so the median is a
// time that was really measured and not the mean of two.
constexpr int kRecords = 1000;
constexpr int kRuns = 31;

using platform::Array;
using platform::List;
using platform::Record;
using platform::Value;

/// A page of the public feed as the server sends it, stretched to a thousand diaries.
Value diaryReply() {
    // A fixed moment and not the clock, so that every run of the benchmark encodes the same dates.
    const QDateTime first(QDate(2026, 3, 11), QTime(10, 20));
    const QStringList texts{
        "今天带宝贝去公园看了小鸭子，他一直指着水面咯咯笑，回家路上还学着小鸭子走路。",
        "第一次自己用勺子吃饭，米粒撒了一桌子，但是吃得特别认真，吃完还拍手给自己鼓掌。",
        "下午一起搭积木，搭到第五块就倒了，哭了一小会儿又重新开始，这次搭得更稳了。",
    };
    Array diaries;
    for (int id = 1; id <= kRecords; ++id) {
        // The remainders vary the fields in cycles of different lengths, without any randomness.
        // Record 40, for instance, is dated 40 hours before the first moment, belongs to baby 11,
        // shows photos 0 and 7, is a task since 40 divides by 4, and has 4 praises and no
        // comments.
        diaries.append(Record{{"id", id},
                              {"baby_id", 1 + id % 15},
                              {"dateline", first.addSecs(-3600LL * id)},
                              {"content", texts[id % texts.size()]},
                              {"files", "demo/photo-" + QString::number(id % 40) + ".jpg,demo/photo-" +
                                            QString::number((id + 7) % 40) + ".jpg"},
                              {"type", id % 4 == 0 ? 1 : 0},
                              {"tableName", "yumo_baby_diary"},
                              {"tag", id % 4 == 0 ? "任务" : "日记"},
                              {"isPublic", 1},
                              {"praiseNum", id % 9},
                              {"commentNum", id % 5},
                              {"bname", "宝贝" + QString::number(1 + id % 15)},
                              {"baby_portrait", "demo/portrait-" + QString::number(1 + id % 15) + ".png"},
                              {"name", "宝贝" + QString::number(1 + id % 15) + "的妈妈"}});
    }
    return Record{{"error", nullptr}, {"warning", nullptr}, {"data", List(diaries)}};
}

}  // namespace

std::vector<Line> measureWire() {
    platform::amf3::registerListAlias("flex.messaging.io.ArrayCollection");
    const Value reply = diaryReply();
    const QByteArray amf3 = platform::amf3::encode(reply);
    const QByteArray json = platform::json::stringify(reply).toUtf8();
    // Checked before the timing, because a decoder that gave up early on a reply it cannot read
    // would look fast.
    if (!platform::amf3::decode(amf3) || QJsonDocument::fromJson(json).isNull()) {
        throw std::runtime_error("the reply does not read back");
    }

    const double amf3Time = medianMilliseconds(kRuns, [&] { platform::amf3::decode(amf3); });
    const double jsonTime = medianMilliseconds(kRuns, [&] { QJsonDocument::fromJson(json); });
    std::fprintf(stderr, "wire: AMF3 %.2f ms for %lld bytes; JSON %.2f ms for %lld bytes\n", amf3Time,
                 static_cast<long long>(amf3.size()), jsonTime, static_cast<long long>(json.size()));
    // A limit of 1 means that AMF3 may take as long as JSON but no longer: 4 ms against 5 ms gives
    // 0.8 and passes.
    return {{"amf3_decode", amf3Time / jsonTime, 1}};
}

}  // namespace bench
