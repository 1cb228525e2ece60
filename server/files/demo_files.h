#pragma once

#include <QByteArray>
#include <QString>

#include "server/types.h"

// The pictures and the video of the demo world, which the build puts into demo/ beside the program. They are
// named as their sources in server/demo/files/, pictures without an extension: "photo-park", "clip.mp4".
namespace standin::demo {

/// The storage key under which the picture store serves the picture. Throws for an unknown name.
QString pictureKey(const QString& name);
/// The id under which "download" serves the file; its name serves as its path there. Throws for an unknown
/// name.
int fileId(const QString& name);

/// The name behind a storage key or an id; empty when there is none.
QString nameOfKey(const QString& key);
QString nameOfId(int id);

/// Empty for any text that is not one of the names, so no request reaches another file.
QByteArray readFile(const QString& name);

/// The rows of a JSON table that lies with the files but is not served. Throws when it cannot be read.
Array readTable(const QString& name);

}  // namespace standin::demo
