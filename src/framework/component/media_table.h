#pragma once

#include <QByteArray>
#include <QString>

#include "framework/component/media_button.h"
#include "framework/component/table.h"
#include "platform/media/media_item.h"

namespace kelo {

class Image;

/// The pictures of one record: their storage keys, joined with commas.
using FileKeyList = QString;

namespace prop {
inline constexpr Key<FileKeyList> files{"files"};
inline constexpr Key<bool> needAddButton{"needAddButton"};
inline constexpr Key<Function> addComplete{"addComplete"};
}  // namespace prop

/// A grid of photos that ends in an add button. It grows to three rows, and scrolls from then on.
class MediaTable : public Table {
    KELO_CLASS

public:
    MediaTable();

    // ---- Getting a photo into the cloud store (media_table_upload.cpp)

    /// Lets the user take or pick a picture, and uploads it; see `preparePhoto` for `transparent`.
    /// `complete` receives the storage key and the uploaded bytes in a later turn, so guard it.
    static void uploadImage(const Function& complete, bool transparent);
    /// The same for a picture that is already picked.
    static void uploadMediaPromise(const platform::MediaItem& item, const Function& complete,
                                   bool transparent);

    // ---- The grid

    /// Appends an add button, at every call.
    void refresh() override;
    /// Places the cells without adding a button.
    void superRefresh() { Table::refresh(); }

    using Table::getValue;
    using Table::setValue;
    /// Shows the pictures of a `FileKeyList`, and fits the height to them. An empty value keeps `files`.
    void setValue(const Value& value) override;
    Value getValue() const override { return files_; }
    bool complex() const override { return complex_.value_or(false); }

    const FileKeyList& files() const { return files_; }
    void setFiles(const FileKeyList& files) { files_ = files; }
    bool needAddButton() const { return needAddButton_; }
    void setNeedAddButton(bool on) { needAddButton_ = on; }
    /// Run after an upload has added a picture, unless the grid has stopped growing.
    const Function& addComplete() const { return addComplete_; }
    void setAddComplete(const Function& function) { addComplete_ = function; }

private:
    double pictureSide() const;
    Image& insertPicture(FillMode fillMode);
    void addUploaded(const QString& key, const QByteArray& bytes);
    bool isFull() const;
    void fitHeight();

    FileKeyList files_ = "";
    bool needAddButton_ = true;
    Function addComplete_;
    Ref<MediaButton> addButton_;
};

}  // namespace kelo
