#pragma once

#include <QString>
#include <optional>

#include "framework/db/cache_all_dao.h"
#include "framework/db/cache_all_dao_able.h"

namespace kelo {

/// A named entry of the server's configuration. Nothing is cached: every lookup asks the server.
class Config : public CacheAllDaoAble {
    KELO_CLASS

public:
    static CacheAllDao& dao();
    Dao& getDao() const override { return dao(); }

    /// `complete` takes a `Config*`, which is null when there is no such entry.
    static void getConfigByName(const QString& name, const Function& complete);
    static void addConfig(const QString& name, const Value& value, const QString& notes,
                          const Function& complete);
    static void updateConfig(const QString& name, const Value& value, const Function& complete);
    static void addOrUpdateConfig(const QString& name, const Value& value, const Function& complete);

    std::optional<QString> name() const;
    /// A deep copy.
    Value value() const;
    /// The value as a designer shows it; empty for null.
    QString valueString() const;
    std::optional<QString> notes() const;
};

}  // namespace kelo
