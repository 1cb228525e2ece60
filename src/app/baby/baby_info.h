#pragma once

#include "app/form_page.h"

namespace yumo::baby {

/// The form that adds a baby ("完成") or edits the baby that is its `data` ("修改"). An edit sends only
/// what changed.
class BabyInfo : public FormPage {
public:
    static constexpr const char* kEdit = "修改";
    static constexpr const char* kAdd = "完成";

    explicit BabyInfo(const QString& title = "宝贝信息", const QString& btName = kEdit);

    const QString btName;
    bool editable = true;

protected:
    void addRows() override;
    void complete() override;

private:
    bool isAdding() const { return btName == kAdd; }
    void add(const Value& entered);
    void save(const Value& entered);
};

}  // namespace yumo::baby
