/*
 * Seeds the description of the configuration table and then one configuration, the growth
 * standards by month of age.
 */
#include "server/demo/demo.h"
#include "server/model/measurements.h"
#include "server/model/server_tables.h"

namespace standin::demo {

void seedConfiguration(const Seed& seed) {
    // Describes an index over the name column, marked unique. It is stored as data inside the
    // table's description; this insert itself creates no index in the database.
    const Record byName{{"chineseName", "名称"},
                        {"name", "name"},
                        {"unique", true},
                        {"search", false},
                        {"properties", "name"}};
    seed.db.insert("table_infos", {{"name", "系统配置"},
                                   {"daoAbleClassPath", kConfigClass},
                                   {"indexs", List(Array{byName})},
                                   {"properties", configColumns()}});
    // The whole growth table goes into the value of a single row, found by its name.
    seed.db.insert("configs", configFields({{"name", "身高体重标准表"},
                                            {"value", growthStandards()},
                                            {"notes", "各月龄的身高（厘米）与体重（千克）"}}));
}

}  // namespace standin::demo
