#pragma once

#include <QString>

#include "server/types.h"

namespace standin {

/// Goes up with every change to a dictionary, so that the apps fetch them again.
inline constexpr int kDictionaryVersion = 1;

/// Every dictionary by its name: a record of labels by id. The ids count from 1, except in "分值评语", which
/// is keyed by the letters of "分值编号".
Record dictionaries();

/// The labels of one dictionary in the order of their ids; empty for an unknown name.
QStringList dictionaryLabels(const QString& name);
/// Empty for an unknown id.
QString dictionaryLabel(const QString& name, int id);
/// 0 for an unknown label.
int dictionaryId(const QString& name, const QString& label);

}  // namespace standin
