#include "framework/framework_classes.h"

#include "framework/component/address_choser.h"
#include "framework/component/check_box.h"
#include "framework/component/check_box_group.h"
#include "framework/component/chooser_item.h"
#include "framework/component/choser_mask.h"
#include "framework/component/container.h"
#include "framework/component/date_choser.h"
#include "framework/component/double_label.h"
#include "framework/component/form.h"
#include "framework/component/form_item.h"
#include "framework/component/group.h"
#include "framework/component/h_group.h"
#include "framework/component/icon.h"
#include "framework/component/icon_label2.h"
#include "framework/component/image.h"
#include "framework/component/images_viewer.h"
#include "framework/component/label.h"
#include "framework/component/link_button.h"
#include "framework/component/list.h"
#include "framework/component/media_button.h"
#include "framework/component/media_table.h"
#include "framework/component/menu_icon.h"
#include "framework/component/number_choser.h"
#include "framework/component/numeric_stepper.h"
#include "framework/component/page.h"
#include "framework/component/page_top.h"
#include "framework/component/radio_button.h"
#include "framework/component/radio_button_group.h"
#include "framework/component/slider/slider.h"
#include "framework/component/slider/slider_thumb.h"
#include "framework/component/slider/slider_track.h"
#include "framework/component/table.h"
#include "framework/component/text.h"
#include "framework/component/text_area.h"
#include "framework/component/text_input.h"
#include "framework/component/triangle_button.h"
#include "framework/component/ui_component.h"
#include "framework/component/v_group.h"
#include "framework/component/videoplayer/video_player.h"
#include "framework/component/videoplayer/video_ui.h"
#include "framework/db/info.h"
#include "framework/designer/scan.h"
#include "framework/reflect/reflect.h"
#include "framework/system/config.h"

namespace kelo {

void registerFrameworkClasses() {
    Reflect::add<Info>();
    Reflect::add<Config>();

    Reflect::add<UIComponent>();
    Reflect::add<Text>();
    Reflect::add<TextInput>();
    Reflect::add<Label>();
    Reflect::add<DoubleLabel>();
    Reflect::add<LinkButton>();
    Reflect::add<TriangleButton>();
    Reflect::add<Image>();
    Reflect::add<Icon>();
    Reflect::add<IconLabel2>();
    Reflect::add<MenuIcon>();
    Reflect::add<ImagesViewer>();
    Reflect::add<Container>();
    Reflect::add<Group>();
    Reflect::add<HGroup>();
    Reflect::add<VGroup>();
    Reflect::add<Form>();
    Reflect::add<FormItem>();
    Reflect::add<List>();
    Reflect::add<Table>();
    Reflect::add<CheckBox>();
    Reflect::add<CheckBoxGroup>();
    Reflect::add<RadioButton>();
    Reflect::add<RadioButtonGroup>();
    Reflect::add<TextArea>();
    Reflect::add<NumericStepper>();
    Reflect::add<MediaTable>();
    Reflect::add<MediaButton>();
    Reflect::add<ChooserItem>();
    Reflect::add<ChoserMask>();
    Reflect::add<DateChoser>();
    Reflect::add<NumberChoser>();
    Reflect::add<AddressChoser>();
    Reflect::add<Slider>();
    Reflect::add<SliderThumb>();
    Reflect::add<SliderTrack>();
    Reflect::add<VideoPlayer>();
    Reflect::add<VideoUI>();
    Reflect::add<Scan>();
    Reflect::add<Page>();
    Reflect::add<PageTop>();
}

}  // namespace kelo
