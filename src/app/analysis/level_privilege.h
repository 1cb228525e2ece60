#pragma once

#include "app/app_types.h"
#include "framework/component/h_group.h"
#include "framework/component/label.h"
#include "framework/component/v_group.h"

namespace yumo::analysis {

/// One level in the strip: "LV5" over its threshold, on a surface that shows how far the level is reached.
class LevelItem : public UIComponent {
public:
    LevelItem();

    int level = 0;
    double level_growthValue = 0;
    double growthValue = 0;
    double next_level_growthValue = 0;

    void refresh() override;

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    Ref<Label> text_;
};

/// The strip of up to six level cells, each a sixth of its width.
class LevelBar : public HGroup {
public:
    LevelBar();

    /// The records of the cells: {level, level_growthValue, next_level_growthValue, growthValue}.
    Array lvs;
    Handler itemClick;

    void refresh() override;
    void createItem(const Value& record, double width);
};

/// The tab "等级特权": the level table six levels at a time, and how much the baby needs for its next one.
class LevelPrivilege : public VGroup {
public:
    LevelPrivilege();

    int currentStartIndex = 0;

    void refresh() override;
    /// Shows the page of the baby's level, from level 6 on, and the note for its next level.
    void refreshValue();

    LevelBar* levelBar() const { return levelBar_.get(); }
    Label* noteLab() const { return noteLab_.get(); }

private:
    Array getLvs() const;
    void pre();
    void next();
    void levelItemClick(LevelItem& cell);
    void rebuildBar();
    void showNextPrivilege();

    Ref<LevelBar> levelBar_;
    Ref<Label> noteLab_;
};

}  // namespace yumo::analysis
