#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::head {

/// The daily picks: a large square and a column of small ones under the title "每日精选". Without picks it
/// shows four pictures of its own, which take no tap.
class HeadTop : public UIComponent {
public:
    static constexpr double kHeight = 600;

    HeadTop();

    const Value& dataProvider() const { return dataProvider_; }
    void setDataProvider(const Value& picks) { dataProvider_ = picks; }
    void setImgClick(const Handler& handler) { imgClick_ = handler; }

    void refresh() override;

private:
    Value dataProvider_;
    Handler imgClick_;
};

}  // namespace yumo::head
