#pragma once

#include "app/app_types.h"
#include "framework/component/form.h"
#include "framework/component/form_item.h"
#include "framework/component/image.h"
#include "framework/component/page.h"
#include "framework/component/v_group.h"

// The rows of the account's menu pages: the user centre, the settings and the profile. Each lies in a white
// column on the page's grey, and shows its press.
namespace yumo::user::rows {

inline constexpr double kMenuRowHeight = 95;
inline constexpr double kRowHeight = 100;
inline constexpr double kGapHeight = 28;

/// The look of a white row that shows its press.
Args rowLook(double height, bool bottomLine, const Handler& click);
/// A page's scrolling middle on the page's grey, which holds the white column of rows.
class Column : public VGroup {
public:
    Column();

    /// The white column, as wide as this one once it is built.
    Form& rows() const { return *rows_; }
    void refresh() override;
    /// Makes the white column as high as its rows, after they changed.
    void fit();

private:
    Ref<Form> rows_;
};

/// A picture at the right end of the room that a row gives it, never enlarged. It has no skin, so a tap
/// beside the picture goes to the row.
class RightPicture : public UIComponent {
public:
    RightPicture(const Value& source, double side);

    void setValue(const Value& source) override;
    Value getValue() const override;
    bool sizeChange(double width, double height) override;

    Image& picture() const { return *picture_; }

private:
    Ref<Image> picture_;
};

/// A page whose middle is a `Column`; a subclass adds the rows once the column has its size.
class RowsPage : public Page {
public:
    void refresh() override;

protected:
    explicit RowsPage(const QString& title);

    Column& column() const { return *column_; }
    Form& rows() const;
    /// Runs once. The column is fitted to the rows afterwards.
    virtual void addRows() = 0;

private:
    Ref<Column> column_;
};

/// An arrow at the right end of a row that leads on.
Image& createArrow();
/// A picture with its caption beside it, then an arrow.
FormItem& addMenuRow(Form& column, const QString& icon, const QString& caption, const Handler& click,
                     bool bottomLine = false);
/// A caption on the left, and the value right-aligned in grey; `arrow` ends the row in one.
FormItem& addValueRow(Form& column, const QString& caption, UIComponent& value, const Handler& click,
                      bool bottomLine, bool arrow = true);
/// A value row that shows a text.
FormItem& addTextRow(Form& column, const QString& caption, const QString& text, const Handler& click,
                     bool bottomLine, bool arrow = true);
/// A strip of the page's grey between groups of rows.
void addGap(Form& column);

}  // namespace yumo::user::rows
