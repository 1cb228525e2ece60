#pragma once

#include "app/app_types.h"
#include "app/course/course_views.h"
#include "framework/component/v_group.h"

namespace yumo::course::organization {

/// The five ratings of an organisation: the record's key and its caption, in their fixed order.
struct Aspect {
    const char* key;
    const char* caption;
};
inline constexpr std::array<Aspect, 5> kAspects{{{"environment_starLevel", "环境视觉效果"},
                                                 {"safety_starLevel", "内部安全性"},
                                                 {"health_starLevel", "实时卫生条件"},
                                                 {"service_starLevel", "服务员亲和力"},
                                                 {"serviceAttraction_starLevel", "服务内容吸引力"}}};

/// An organisation's page: logo, name, telephone and address, an introduction that unfolds, and the overall
/// rating with its five parts.
class OrganizationDetail : public VGroup {
    KELO_CLASS

public:
    OrganizationDetail();

    void refresh() override;
    void createProfile();
    void expend(Label& toggle) { introduction_.expend(toggle); }
    void createStarLevel();

private:
    Introduction introduction_;
};

}  // namespace yumo::course::organization
