/*
 * Holds the fixed lists of labels that the app offers and translates between a label and its id.
 * An id is not stored anywhere: it is the label's position in its list plus one, so all lookups go
 * through the same table.
 */
#include "server/model/dictionaries.h"

#include <QMap>

namespace standin {
namespace {

/// Records carry the positions of these labels, and the app has a picture for each position of the four
/// traits: add labels at the end.
const QMap<QString, QStringList>& numberedLabels() {
    static const QMap<QString, QStringList> labels{
        {"关系", {"妈妈", "爸爸", "爷爷", "奶奶", "外公", "外婆", "其他"}},
        {"性别", {"男", "女"}},
        {"陪伴人", {"妈妈", "爸爸", "爷爷", "奶奶", "外公", "外婆"}},
        {"主动性", {"主动", "被动"}},
        {"独立性", {"独立", "依赖", "合作"}},
        {"心理情绪", {"开心", "兴奋", "平静", "害怕", "难过", "生气"}},
        {"时间", {"5分钟", "10分钟", "20分钟", "半小时", "1小时", "半天"}},
        {"地点", {"家里", "小区", "公园", "早教中心", "游乐场", "亲戚家"}},
        {"行为", {"吃饭", "穿衣", "洗手", "刷牙", "看书", "画画", "搭积木", "收玩具", "睡觉"}},
        {"分值编号", {"A", "B", "C", "D"}},
        {"培养智力", {"心智", "体智", "情智", "言智", "德智"}},
        {"培训模式", {"亲子课", "小班课", "一对一"}},
    };
    return labels;
}

}  // namespace

Record dictionaries() {
    // This one is keyed by letters and is not in the numbered table, so `dictionaryLabels` answers
    // an empty list for its name.
    Record all{{"分值评语", Record{{"A", "真棒"}, {"B", "不错"}, {"C", "有进步"}, {"D", "加油"}}}};
    for (const QString& name : numberedLabels().keys()) {
        Record dictionary;
        for (const QString& label : dictionaryLabels(name)) {
            // The size before the insertion gives the next id: "男" gets "1", then "女" gets "2".
            dictionary.set(QString::number(dictionary.size() + 1), label);
        }
        all.set(name, dictionary);
    }
    return all;
}

QStringList dictionaryLabels(const QString& name) {
    return numberedLabels().value(name);
}

QString dictionaryLabel(const QString& name, int id) {
    // Id 0 asks for position -1, for which `value` answers an empty text, as it does past the end.
    return dictionaryLabels(name).value(qsizetype{id} - 1);
}

int dictionaryId(const QString& name, const QString& label) {
    // `indexOf` answers -1 for an unknown label, which the addition turns into 0.
    return static_cast<int>(dictionaryLabels(name).indexOf(label)) + 1;
}

}  // namespace standin
