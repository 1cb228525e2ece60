#pragma once

#include <QString>

#include "platform/value/value.h"

namespace platform {

class AppFiles;

/// Named records that last between runs, each one a file of AMF3 in the data folder. Any text is a name.
class RecordStore {
public:
    explicit RecordStore(const AppFiles& files) : files_(files) {}

    /// A record of the caller's own; an empty one when nothing is stored or the file is damaged.
    Record read(const QString& name) const;
    /// Replaces the stored record, or answers false and keeps the old one. An empty record removes the file,
    /// so that forgetting works on a full disk as well.
    bool write(const QString& name, const Record& record) const;

private:
    const AppFiles& files_;
};

}  // namespace platform
