#pragma once

#include "framework/app_state.h"
#include "framework/db/dao.h"

namespace kelo {

/// The table of a record class that derives from `CacheAllDaoAble`.
class CacheAllDao : public Dao {
public:
    using Dao::Dao;

    /// The one table of `RecordClass`, which is made and registered on first use.
    template <class RecordClass>
    static CacheAllDao& of(bool addAndUpdateReturnData = false) {
        struct Held {
            Ref<CacheAllDao> dao;
        };
        Ref<CacheAllDao>& dao = appState<Held>().dao;
        if (!dao) dao = create<CacheAllDao>(RecordClass::staticClass(), addAndUpdateReturnData);
        return *dao;
    }

    DaoAble* getDaoAble(const Value& row) const override;
    DaoAble* getDaoAbleFromMap(const Value& map) const override;
};

}  // namespace kelo
