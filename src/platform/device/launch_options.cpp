#include "platform/device/launch_options.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/value/object.h"

namespace platform {
namespace {

constexpr int kShortestSide = 240;
constexpr int kLongestSide = 4096;

QString defaultConfigFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/yumodo/client.ini";
}

QString defaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/yumodo";
}

QString pathOption(const QCommandLineParser& parser, const QString& name, const QString& fallback) {
    if (!parser.isSet(name)) return fallback;
    if (parser.value(name).isEmpty()) throw Error("--" + name + " needs a path");
    return parser.value(name);
}

QSize parseSize(const QString& text) {
    const auto match = QRegularExpression(R"(\A([0-9]+)x([0-9]+)\z)").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size != size.expandedTo({kShortestSide, kShortestSide}).boundedTo({kLongestSide, kLongestSide})) {
        throw Error(QString("--size must be WxH with sides from %1 to %2, such as 720x1280")
                        .arg(kShortestSide)
                        .arg(kLongestSide));
    }
    return size;
}

}  // namespace

LaunchOptions LaunchOptions::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"config", "", "FILE"}, {"data-dir", "", "DIR"}, {"size", "", "WxH"}});
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    parser.addOption(QCommandLineOption("version"));
    if (!parser.parse(arguments)) throw Error(parser.errorText());
    if (const QStringList rest = parser.positionalArguments(); !rest.isEmpty()) {
        throw Error("Unexpected argument '" + rest.first() + "'.");
    }

    LaunchOptions options;
    if (parser.isSet("version")) options.action = Action::ShowVersion;
    if (parser.isSet("help")) options.action = Action::ShowHelp;
    options.configFile = pathOption(parser, "config", defaultConfigFile());
    options.dataFolder = pathOption(parser, "data-dir", defaultDataFolder());
    if (parser.isSet("size")) options.stageSize = parseSize(parser.value("size"));
    return options;
}

LaunchOptions LaunchOptions::parse(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return parse(arguments);
}

QString LaunchOptions::helpText() {
    return QString(R"(Usage: yumodo [--config FILE] [--data-dir DIR] [--size WxH]

  --config FILE   the settings (default: %1)
  --data-dir DIR  where the login and cached pictures are kept (default: %2)
  --size WxH      the size of the stage (default: 720x1280)
  -h, --help      show this text
  --version       show the version

The settings are an INI file with server/address, server/passwordSalt, cloud/uploadHost,
cloud/fileHost and cloud/uploadToken.
)")
        .arg(defaultConfigFile(), defaultDataFolder());
}

}  // namespace platform
