/*
 * Loads Qt's own Chinese catalogue and installs it in the application, but only after the load has
 * succeeded.
 */
#include "platform/device/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool installQtChinese(QTranslator& translator) {
    return translator.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&translator);
}

}  // namespace platform
