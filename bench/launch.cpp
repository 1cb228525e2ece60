/*
 * Runs a program to its end and turns the one line it prints into numbers, beside its peak memory.
 * The child's standard output is a pipe, which the parent reads until it closes; only then does it
 * collect the exit status and resource usage.
 */
#include "launch.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "painted.h"

extern char** environ;

namespace bench {

Launched launch(const QString& program, const QStringList& arguments) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    std::vector<QByteArray> words{program.toLocal8Bit()};
    for (const QString& argument : arguments) words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // These pointers reach into `words`, which must stay unchanged until the child is started.
    for (QByteArray& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const std::int64_t start = monotonicNanoseconds();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, the read below would never come to the end of the
    // output.
    close(output[1]);
    if (failed != 0) {
        close(output[0]);
        throw std::runtime_error("cannot start " + program.toStdString());
    }

    QByteArray said;
    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const QList<QByteArray> parts = said.trimmed().split(' ');
    // At least a word and one number are needed, which is what makes `numbers[0]` valid below.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || parts.size() < 2) {
        throw std::runtime_error(program.toStdString() + " ended without a report: " + said.toStdString());
    }
    std::vector<double> numbers;
    for (qsizetype part = 1; part < parts.size(); ++part) numbers.push_back(parts[part].toDouble());
    // Meaningful only when the first number is a time on the same monotonic clock as `start`.
    return {.reportedAfter = numbers[0] - static_cast<double>(start),
            .reportedNumber = numbers[0],
            .reportedNumbers = numbers,
            .peakMemory = static_cast<double>(usage.ru_maxrss)};
}

}  // namespace bench
