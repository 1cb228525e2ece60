#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace bench {

struct Launched {
    /// Nanoseconds from just before the launch to the moment that the program reported.
    double reportedAfter = 0;
    /// The number after the program's word, such as the frames of "frames 0".
    double reportedNumber = 0;
    /// All the numbers after the word, in order.
    std::vector<double> reportedNumbers;
    /// The peak resident memory, in kibibytes.
    double peakMemory = 0;
};

/// Starts a program that reports one line "WORD NUMBER..." and ends; throws when it fails.
Launched launch(const QString& program, const QStringList& arguments);

}  // namespace bench
