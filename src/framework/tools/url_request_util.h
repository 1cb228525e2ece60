#pragma once

#include <QString>

#include "framework/types.h"
#include "platform/net/http_request.h"

namespace kelo {

/// Builds the requests for files that the application server keeps; the caller sends them.
/// A `source` or `folder` is an id when it is a whole number, and otherwise a path.
class UrlRequestUtil {
public:
    static platform::HttpRequest getFileDownLoad(const Value& source);
    /// The same as an address, for a player. With `useCache` it is the same text every time.
    static QString getFileDownLoadUrl(const Value& source, bool useCache = false);
    /// Asks for the file converted to a paged document.
    static platform::HttpRequest getPagedDocumentDownLoad(const Value& source, bool useCache = false);
    static platform::HttpRequest getFileUpLoad(const Value& folder, const QString& fileName,
                                               const QString& fileType);
    static platform::HttpRequest getFileDsoFramer(const Value& source, bool editable = false,
                                                  bool print = false, bool remains = false);
    static platform::HttpRequest getQQExmail(const QString& mailId = {});
};

}  // namespace kelo
