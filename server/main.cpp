#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

#include "platform/value/object.h"
#include "server/demo/demo.h"
#include "server/stand_in.h"

namespace standin {
namespace {

void printLine(const QString& line) {
    std::puts(qPrintable(line));
    std::fflush(stdout);
}

Options readOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("A local stand-in for Yumodo's application server and picture store.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {"data-dir", "Keeps the records, and client.ini for the app, in <DIR>.", "DIR"},
        {"port", "Listens on loopback port <N>; 0 takes any free one.", "N", QString::number(kDefaultPort)},
        {"app-version", "Announces <VERSION> as the newest app.", "VERSION", AppVersion().number},
        {"compulsory-update", "Announces that updating to it is compulsory."},
    });
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        throw Error("unexpected argument " + parser.positionalArguments().first());
    }

    Options options;
    options.dataDir = parser.value("data-dir");
    if (options.dataDir.isEmpty()) throw Error("--data-dir is required");
    bool isPort = false;
    options.port = parser.value("port").toUShort(&isPort);
    if (!isPort) throw Error("--port takes a number from 0 to 65535");
    options.appVersion = {parser.value("app-version"), parser.isSet("compulsory-update")};
    options.smsSink = [](const QString& phone, const QString& code) {
        printLine(QString("SMS to %1: %2").arg(phone, code));
    };
    return options;
}

/// Blocks the signals that end the program, for this thread and all that it starts, so they can be awaited.
sigset_t blockStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

}  // namespace
}  // namespace standin

int main(int argc, char** argv) {
    using namespace standin;
    const sigset_t stopSignals = blockStopSignals();
    // Each connection has a thread of its own; left to itself, the allocator keeps what the pictures and
    // bodies of each thread freed, and the bounds on what the requests under way hold would bound nothing.
    platform::keepMemoryLean();
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(YUMODO_VERSION);
    try {
        const StandIn standIn(readOptions(application));
        printLine(QString("Serving on %1. Demo login: %2 / %3")
                      .arg(standIn.address(), demo::kPhone, demo::kPassword));
        int received = 0;
        return sigwait(&stopSignals, &received);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "yumodo-server: %s\n", failure.what());
        return 1;
    }
}
