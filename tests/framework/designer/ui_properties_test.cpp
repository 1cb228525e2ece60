#include "framework/designer/ui_properties.h"

#include <gtest/gtest.h>

#include "framework/db/table_test.h"
#include "framework/system/theme.h"
#include "framework/tools/date_util.h"
#include "support/printers.h"

namespace kelo {
namespace {

using test::spelt;

/// The keys of the rows, each followed by its group's first character ("-" for none), as "x:基 y:基".
QString keysAndGroups(const ArrayList& rows) {
    QStringList parts;
    for (const Value& row : rows) {
        const QString group = row["propertiesGroup"].toString();
        parts.append(row["args"]["valueField"].toString() + ':' + (group.isEmpty() ? "-" : group.left(1)));
    }
    return parts.join(' ');
}

QString labels(const ArrayList& rows) {
    QStringList texts;
    for (const Value& row : rows) texts.append(row["label"].toString());
    return texts.join(' ');
}

TEST(UIProperties, BuildersGiveTheRowsOfTheirFlagsInTheirOwnOrder) {
    const Value notARow = false;
    const struct {
        const char* call;
        ArrayList rows;
        const char* expected;
    } cases[] = {
        {"basic()", UIProperties::basic(),
         "x:基 y:基 width:基 height:基 value:基 valueField:基 title:基 reg:基 validateTip:基 click:基 "
         "change:基 "
         "complex:基 enabled:基 visible:基 printVisible:基 beginPrintEvent:基 endPrintEvent:基 required:基 "
         "titleColor:基"},
        {"basic without click", UIProperties::basic(Flags::without({"click", "change", "title"})),
         "x:基 y:基 width:基 height:基 value:基 valueField:基 reg:基 validateTip:基 complex:基 enabled:基 "
         "visible:基 printVisible:基 required:基 titleColor:基"},
        {"basic with 17 flags",
         UIProperties::basic({false, false, false, false, false, notARow, false, false, false, false, false,
                              false, false, false, false, false, true}),
         "titleColor:基"},
        {"basic with all 20",
         UIProperties::basic({false, false, false, false, false, false, false, false, false, false,
                              false, false, false, false, false, false, false, true,  true,  true}),
         "valueType:基 printPageWidth:基 printPageHeight:基"},
        {"skin borderAlpha off", UIProperties::skin({true, true, true, true, true, false, true}),
         "background:外 border:外 borderSize:外 cornerRadius:外 backgroundAlpha:外 backgroundColor:外 "
         "borderColor:外 mouseOverColor:外 mouseOverAlpha:外"},
        {"skin borderSize off", UIProperties::skin(Flags::without({"borderSize"})),
         "background:外 border:外 borderAlpha:外 cornerRadius:外 backgroundAlpha:外 backgroundColor:外 "
         "borderColor:外 mouseOverColor:外 mouseOverAlpha:外"},
        {"text only", UIProperties::text(Flags::only({"decimalDigits", "fontColor", "fontFamily"})),
         "fontFamily:文 fontColor:文 decimalDigits:文"},
        {"layOut()", UIProperties::layOut(), "top:布 bottom:布 left:布 right:布"},
        {"layOut only", UIProperties::layOut(Flags::only({"fillMode", "horizontalAlign"})),
         "horizontalAlign:布 fillMode:布"},
        {"checkBoxAndRadioButton", UIProperties::checkBoxAndRadioButton({true, true, true, true}),
         "labelDirection:外 label:文 chineseMode:基 allowNull:基"},
        {"both loaders", UIProperties::dataProviderProperties(Flags::only({"loadFunction", "loadChildren"})),
         "loadFunction:数"},
        {"children loader",
         UIProperties::dataProviderProperties(Flags::only({"loadChildren", "itemRenderer"})),
         "loadChildren:数 itemRenderer:数"},
        {"comboBoxAndNumericStepper", UIProperties::comboBoxAndNumericStepper({true}),
         "wayOfGetValue:- buttonColor:外 buttonAlpha:外 dropListEnabled:外 popUpWidth:外"},
        {"cascade with level", UIProperties::cascade({false, false, false, false, false, true, true}),
         "comboBoxAlpha:外 level:数"},
        {"workFlowArrow", UIProperties::workFlowArrow(),
         "id:流 labelXY:流 condition:流 endComponentId:流 arrowColor:流"},
        {"workFlow", UIProperties::workFlow(), "executorList:流 viewPath:流 resultField:流"},
        {"MenuIcon's icons",
         UIProperties::icon(
             {true, false, true, false, true, false, false, false, false, false, false, false, false}),
         "icon:图 direction:图 iconFillMode:图 selectedBorderColor:图 selectedBorderAlpha:图 targetColor:图"},
        {"Scan's call", UIProperties::scan({false, true, true, true, true, false, false, false}),
         "buttonLabels:浏 buttonClick:浏 buttonGap:浏 buttonWidth:浏"},
        {"scroll", UIProperties::scroll(Flags::only({"direction", "contentHeight"})),
         "direction:- contentHeight:-"},
        {"between without flags",
         UIProperties::between({false, false, false, false, false, false, false, false, false, false, false,
                                false, false, false}),
         ""},
        {"dataViewer without flags", UIProperties::dataViewer({false, false}),
         "multiPage:数 pageLength:数 itemEditAbleField:数 showSelectColumn:数 showSelectAllMenu:数 "
         "showInvertSelectAllMenu:数 showCustomHeader:数 showSelectHeader:数 dataGridSelectedField:数 "
         "showOperationColumn:数 operationLabel:数 operationColumnWidth:数 createOperationLabelFunction:数 "
         "showMoveColumn:数 popupWindowMode:数 showMenuOnTop:数 showAddFormOnTop:数 showDeleteMenu:数 "
         "showAddMenu:数 showSaveMenu:数 showExportExcel:数 showImportExcel:数 showExportData:数 "
         "showImportData:数 dataChanged:数 showToFirstAndToLast:数 sortable:数 sortFields:数 descending:数 "
         "showFuzzySearch:数 bottomBorder:数 gridLineColor:数 bottomBorderColor:数 dataGridBorderSize:数 "
         "dataGridBorderColor:数 selectedLineBackgroudcolor:数 mouseOverLineBackgroudcolor:数 "
         "evenLineBackgroudcolor:数 oddLineBackgroudcolor:数 printGridBackground:数 canUpdate:数 editable:数 "
         "directAdd:数 limitEnabled:数 formLabelWidth:数 menuBetweenDataGrid:数 rowHeight:数 "
         "pageGroupHeight:数 dataGridFieldVisible:数 headBackgroundColor:数 headHeight:数 canMoveColumn:数 "
         "canResizeColumn:数 headFontFamily:数 headFontSize:数 headFontAlpha:数 headTextAlign:数 "
         "headFontColor:数 headMultiline:数 headWordWrap:数 headSelectable:数 headBold:数 headItalic:数 "
         "headLeading:数 headLeftMargin:数 headRightMargin:数"},
        {"daoAbleViewer", UIProperties::daoAbleViewer(Flags::only({"useDaoExportExcel", "excelHasKuid"})),
         "excelHasKuid:数 useDaoExportExcel:数"},
        {"every flag off", UIProperties::text(Flags::only({})), ""},
    };
    for (const auto& [call, rows, expected] : cases) EXPECT_EQ(keysAndGroups(rows), expected) << call;

    // The captions of the two header groups tell them apart, though both begin alike.
    const ArrayList viewer = UIProperties::dataViewer();
    EXPECT_EQ(viewer.getItemAt(0)["propertiesGroup"], "数据视图属性");
    EXPECT_EQ(viewer.getItemAt(48)["propertiesGroup"], "数据视图属性");
    EXPECT_EQ(viewer.getItemAt(49)["propertiesGroup"], "数据表头属性");
    EXPECT_EQ(viewer.getItemAt(49)["args"]["valueField"], "headProvider");
    EXPECT_EQ(viewer.length(), 51 - 2 + 19);
}

TEST(UIProperties, BuildersCalledBareGiveTheirDefaultRows) {
    const std::pair<ArrayList, int> sizes[] = {
        {UIProperties::basic(), 19},       {UIProperties::skin(), 10},
        {UIProperties::text(), 24},        {UIProperties::icon(), 16},
        {UIProperties::between(), 11},     {UIProperties::media(), 5},
        {UIProperties::scan(), 8},         {UIProperties::verticalContainer(), 6},
        {UIProperties::workFlowNode(), 4}, {UIProperties::dateFieldProperties(), 5},
        {UIProperties::app(), 2},          {UIProperties::Switch(), 2},
        {UIProperties::imageReader(), 3},  {UIProperties::daoAbleViewer(), 6},
    };
    for (const auto& [rows, size] : sizes)
        EXPECT_EQ(rows.length(), size) << spelt(rows.getItemAt(0)).toStdString();

    EXPECT_EQ(labels(UIProperties::icon()),
              "图标路径 选择模式 方向 填充模式 需要对号 是否选中 对号颜色 选中背景色 选中透明度 选中边框色 "
              "选中边框透明 选中字体色 垂直对齐 水平对齐 状态改变 图标颜色");
    EXPECT_EQ(labels(UIProperties::horizontalContainer()),
              "箭头滚动量 滑道滚动量 滚动条样式 当前位置 滑动加速度 允许滚动");
    EXPECT_EQ(UIProperties::horizontalContainer().getItemAt(5)["args"]["valueField"],
              "allowHorizontalOffRoll");
}

TEST(UIProperties, RowsCarryTheirEditorsAndSettings) {
    const auto row = [](const ArrayList& rows, int at) { return spelt(rows.getItemAt(at)); };
    EXPECT_EQ(
        row(UIProperties::basic(), 0),
        "{label:'X',classPath:'NumericStepper',args:{valueField:'x',width:300,backgroundColor:6447714,"
        "fontColor:14803425,fontSize:13,dropListEnabled:false,maximum:10000},propertiesGroup:'基本属性'}");
    EXPECT_EQ(
        row(UIProperties::basic(), 5),
        "{label:'绑定',classPath:'kelo.framework.design.ValueFieldsComboBox',args:{valueField:'valueField',"
        "width:300,backgroundColor:6447714,fontColor:14803425,itemFontColor:0,fontSize:13,allowNull:true,"
        "nullItemLabel:'',itemLabelField:'chineseName',itemValueField:'name'},propertiesGroup:'基本属性'}");
    EXPECT_EQ(
        row(UIProperties::basic(Flags::only({"valueType"})), 0),
        "{label:'值类型',classPath:'ComboBox',args:{valueField:'valueType',width:300,backgroundColor:6447714,"
        "fontColor:14803425,itemFontColor:0,fontSize:13,dataProvider:<{label:'字符串',value:'String'},"
        "{label:'数组',value:'Array'},{label:'列表',value:'ArrayList'},{label:'对象',value:'Object'}>},"
        "propertiesGroup:'基本属性'}");
    EXPECT_EQ(row(UIProperties::icon(), 0),
              "{label:'图标路径',classPath:'Scan',args:{valueField:'icon',buttonLabels:'浏览',width:220,"
              "backgroundColor:6447714,border:false,fontColor:0,fontSize:13},propertiesGroup:'图标属性'}");
    EXPECT_EQ(spelt(UIProperties::icon().getItemAt(1)["args"]["dataProvider"][1]),
              "{label:' 水平拖拽选择',value:'horizontal'}");
    EXPECT_EQ(
        row(UIProperties::workFlowArrow(), 2),
        "{label:'条件',classPath:'TextInput',args:{valueField:'condition',width:300,backgroundColor:6447714,"
        "fontColor:14803425,fontSize:13},propertiesGroup:'流程属性'}");
    EXPECT_EQ(row(UIProperties::workFlowArrow(), 0), "{args:{valueField:'id'},propertiesGroup:'流程属性'}");
    EXPECT_EQ(
        row(UIProperties::between(), 2),
        "{label:'起始最小值',args:{valueField:'startMin',width:300,backgroundColor:6447714,border:false,"
        "fontColor:14803425,fontSize:13},propertiesGroup:'区间属性'}");
    EXPECT_EQ(
        row(UIProperties::dataViewer(), 49),
        "{label:'数据表头',classPath:'LinkButton',args:{valueField:'headProvider',fontSize:13},value:'设置',"
        "propertiesGroup:'数据表头属性'}");
    EXPECT_EQ(
        row(UIProperties::workFlowTaskNode(), 2),
        "{label:'表单路径',classPath:'Scan',args:{valueField:'viewPath',editable:true,backgroundColor:"
        "6447714,"
        "border:false,fontColor:14803425,fontSize:13,oftenValidateAbled:false},propertiesGroup:'流程属性'}");
    EXPECT_EQ(spelt(UIProperties::workFlowTaskNode().getItemAt(0)["args"]),
              "{valueField:'executor',width:300,"
              "backgroundColor:6447714,fontColor:14803425,itemFontColor:0,fontSize:13}");
    EXPECT_EQ(UIProperties::numericStepperProperties().getItemAt(1)["args"]["minimum"],
              -std::numeric_limits<double>::max());
}

TEST(UIProperties, OnlyTheFontsAndDatePatternsAreShared) {
    const ArrayList first = UIProperties::basic(Flags().with("valueType"));
    const ArrayList second = UIProperties::basic(Flags().with("valueType"));
    EXPECT_NE(first.getItemAt(0).identity(), second.getItemAt(0).identity());
    EXPECT_NE(first.getItemAt(0)["args"].identity(), second.getItemAt(0)["args"].identity());
    first.getItemAt(5)["args"]["dataProvider"].toList().source().items().pop_back();
    EXPECT_EQ(second.getItemAt(5)["args"]["dataProvider"].size(), 4);
    EXPECT_EQ(UIProperties::basic().getItemAt(7)["args"]["dataProvider"].size(),
              UIProperties::basic().getItemAt(7)["args"]["dataProvider"].size());
    EXPECT_NE(UIProperties::basic().getItemAt(7)["args"]["dataProvider"].identity(),
              UIProperties::basic().getItemAt(7)["args"]["dataProvider"].identity());

    const auto fonts = [] { return UIProperties::text().getItemAt(0)["args"]["dataProvider"]; };
    EXPECT_EQ(fonts().identity(), Theme::fontList().identity());
    EXPECT_EQ(fonts().identity(),
              UIProperties::dataViewer().getItemAt(55)["args"]["dataProvider"].identity());
    const auto patterns = [] { return UIProperties::between().getItemAt(6)["args"]["dataProvider"]; };
    EXPECT_EQ(patterns().identity(), DateUtil::dateFormatList().identity());
    EXPECT_EQ(UIProperties::dateFieldProperties().getItemAt(0)["args"]["dataProvider"].identity(),
              patterns().identity());

    const ArrayList icons = UIProperties::icon();
    icons.getItemAt(0)["args"].set("buttonClick", "pick");
    EXPECT_FALSE(UIProperties::icon().getItemAt(0)["args"].has("buttonClick"));
}

TEST(UIProperties, BasicTakesAReadyValueRowAndStampsIt) {
    const Record mine{{"label", "值"},
                      {"classPath", "Scan"},
                      {"args", Record{{"valueField", "value"}}},
                      {"propertiesGroup", "mine"}};
    const ArrayList rows = UIProperties::basic({true, true, true, true, true, mine});
    EXPECT_EQ(rows.getItemAt(4).identity(), mine.identity());
    EXPECT_EQ(mine["propertiesGroup"], "基本属性");
    EXPECT_EQ(rows.length(), 19);

    const ArrayList later = UIProperties::skin(Flags::only({"border"}));
    later.addItem(Record{{"args", Record{{"valueField", "extra"}}}});
    UIProperties::setPropretiesGroup({}, "nothing");
    UIProperties::setPropretiesGroup(later, "外观2");
    EXPECT_EQ(keysAndGroups(later), "border:外 extra:外");
    EXPECT_EQ(later.getItemAt(1)["propertiesGroup"], "外观2");
}

TEST(UIProperties, AnyTruthyValueAsksForTheEditablePropertiesButton) {
    const std::pair<Value, bool> flags[] = {{"x", true}, {1, true},     {Record(), true}, {nullptr, false},
                                            {0, false},  {kNaN, false}, {"", false},      {false, false}};
    for (const auto& [flag, given] : flags) {
        const ArrayList rows =
            UIProperties::workFlowTaskNode({false, flag, false, false, false, false, false});
        EXPECT_EQ(rows.length(), given ? 1 : 0) << spelt(flag).toStdString();
        if (given) {
            EXPECT_EQ(rows.getItemAt(0)["value"], "设置");
        }
    }
}

}  // namespace
}  // namespace kelo
