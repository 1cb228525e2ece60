#pragma once

#include <QDateTime>
#include <functional>

#include "app/app_types.h"
#include "framework/component/image.h"
#include "framework/component/label.h"

namespace platform {
class MediaItem;
}

namespace kelo {
class CheckBox;
class FormItem;
class Icon;
class TextInput;
}  // namespace kelo

namespace yumo {

namespace course {
class Stars;
}
namespace task {
class ProgressBar;
}

/// The screens' toolbox: factories in the app's one style, the picture viewer, and dates as parents read
/// them.
///
/// A factory sets the size and the place, applies the bag, refreshes the component, sets its value, and
/// appends it to `parent` when there is one. Sizes are screen units, except for the `Ratio` factories.
class Tool {
public:
    // ---- Pictures and labels (tool.cpp)

    /// Stretched to its box.
    static Image& createImage(const Value& source, double width, double height, double x, double y,
                              UIComponent* parent, const Handler& click = {});
    /// Fitted inside its box, unless the bag says otherwise.
    static Image& createImage2(const Value& source, double width, double height, double x, double y,
                               const Args& args, UIComponent* parent, const Handler& click = {});
    /// A portrait: cut round out of its square, with nothing behind it, and `defaultImage` while `source` is
    /// missing or does not load.
    static Image& createPortrait(const Value& source, double side, double x, double y,
                                 const QString& defaultImage, UIComponent* parent);
    static Image& createImageRatio(const Value& source, double width, double height, double x, double y,
                                   UIComponent* parent);
    static Image& createImageRatio1242(const Value& source, double width, double height, double x, double y,
                                       UIComponent* parent);
    static Label& createLabel(const Value& text, double width, double height, double x, double y,
                              const Args& args, UIComponent* parent);
    /// A label without margins that wraps at the width and is as high as its text.
    static Label& createParagraph(const Value& text, double width, double x, double y, const Args& args,
                                  UIComponent* parent);
    static Label& createLabelRatio(const Value& text, double width, double height, double x, double y,
                                   const Args& args, UIComponent* parent);
    static Label& createLabelRatio1242(const Value& text, double width, double height, double x, double y,
                                       const Args& args, UIComponent* parent);

    // ---- Other components, which are not added anywhere

    /// The full-width button for a page's `pageBottom`, which refreshes it.
    static Label& createPageButtom_Button(Color fontColor, bool bold, Color backgroundColor,
                                          Color mouseOverColor, const QString& caption, const Handler& click,
                                          bool enabled = true);
    /// That button as nearly every page has it: bold white on the accent colour.
    static Label& createPageButtom_Button(const QString& caption, const Handler& click);
    /// A field that is not typed into but tapped to choose; its value is markup.
    static TextInput& createTextInput(double width, double height, const Value& data, const QString& markup,
                                      const Handler& click);
    /// A flat icon with a one-line caption. A size of 0 keeps the icon's default.
    static Icon& createIcon(const Args& args, const Value& caption, double width, double height,
                            bool needRefresh = true);
    /// A coloured strip; `left` and `right` leave its ends empty.
    static UIComponent& createGapUI(Color color, double width, double height, double alpha = 1, double x = 0,
                                    double y = 0, double left = 0, double right = 0);
    /// A tag that only shows a tick and a label.
    static CheckBox& createCheckBox(const QString& label, double height, Color fontColor, int fontSize,
                                    double leftMargin, bool value = true);
    static FormItem& createFormItem_DoubleLabel(const Value& data, Color backgroundColor,
                                                const std::optional<QString>& lab1,
                                                const std::optional<QString>& lab2, const Value& imgPath,
                                                const Args& labArgs1, const Args& labArgs2,
                                                const Args& imgArgs, const Handler& click, bool last = false);

    // ---- Ratings and progress (tool_ratings.cpp)

    /// The stars that take a rating; the form row refreshes them.
    static course::Stars& createStars(Color backgroundColor, Color selectColor, double gap, double percent,
                                      bool required, const QString& validateTip, const Handler& itemClick);
    /// The stars that show a rating of `percent` (0 to 100).
    static course::Stars& createStars2(double width, double height, double x, double y, double gap,
                                       double percent, Color backgroundColor, double borderSize,
                                       Color borderColor);
    /// Filled to `scale`, from 0 to 1.
    static task::ProgressBar& createProgressBar(double width, double height, double x, double y,
                                                Color backgroundColor, Color innerColor, double scale,
                                                double backgroundAlpha = 1);

    // ---- Pictures of records (tool_pictures.cpp)

    /// The thumbnails of a record's comma-separated `files`, as an array; null for none. An array, which is
    /// what a record holds once it has been shown, is answered as it is.
    static Value getFiles(const Value& files);
    /// Opens the viewer on the `files` array of the picture's `data`, at that picture.
    static void viewImage(UIComponent& picture);
    static void displayImages(UIComponent& ui, const ArrayList& images);
    /// For the `click` of a form row that holds an `Image`: a tap on the picture shows it, a tap beside it
    /// replaces it by a new photo.
    static void uploadImageForFormItem(FormItem& row, PointerEvent& event);
    static void uploadImageForFormItemTransparent(FormItem& row, PointerEvent& event);
    static void loadBytes(const platform::MediaItem& source,
                          const std::function<void(const QByteArray&)>& complete);
    /// The address of the file that the server keeps for a table row.
    static QString getUrl(const QString& tableName, const Value& id, const QString& type);
    /// {icon, value} for each entry of a dictionary.
    static ArrayList getDicIcon(const QString& field, const QString& dicName);

    // ---- Texts and tabs

    /// "⓿" to "⓴"; empty beyond those.
    static QString getCircleNum(int number);
    /// As `getCircleNum`, but in plain digits where there is no circled number.
    static QString getCircleNumOrDigits(int number);
    /// Brings the stack of a bottom tab to the front, opening it on first use.
    static void show(const QString& label);

    // ---- Dates (tool_dates.cpp). An invalid date gives the empty text.

    /// A record's date, which may come as a date or as a text "yyyy-MM-dd HH:mm:ss".
    static QDateTime dateOf(const Value& value);
    /// "今天" or "昨天" with the time; otherwise the pattern, without the year while it is the current one.
    static QString getDateString(const QDateTime& date, const QString& format = "yyyy-MM-dd");
    static QString getDateString2(const QString& text, const QString& format = "yyyy-MM-dd");
    /// "MM-dd".
    static QString getDateString3(const QDateTime& date);
    /// "周日" to "周六".
    static QString getWeekStr(const QDateTime& date);
    /// No date comes first.
    static int compareDate(const QDateTime& first, const QDateTime& second);
    /// Week 1 begins just after midnight on the year's first Sunday; the days before are week 0. No date is
    /// -1.
    static int getYearWeek(const QDateTime& date);
    /// The Sunday on or before, and on or after, the date, at the same time of day.
    static QDateTime getSunday(const QDateTime& date);
    static QDateTime getSunday2(const QDateTime& date);
};

}  // namespace yumo
