#pragma once

class QTranslator;

namespace platform {

/// Has the texts of Qt's own dialogs, such as the photo file dialog, speak Chinese like the rest of the app,
/// through the translation that comes with Qt. Answers false when Qt has none where it keeps its
/// translations; its dialogs then speak English. The translator must outlive its use.
bool installQtChinese(QTranslator& translator);

}  // namespace platform
