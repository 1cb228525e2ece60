#pragma once

#include <QString>

#include "app/app_types.h"
#include "framework/io/amf3/result_handler.h"

namespace yumo::comment {

/// The remote calls about comments. A comment holds its replies in `children`, to any depth.
class CommentService {
public:
    static constexpr const char* kClassPath = "kelo.yumo.comment.CommentService";

    /// The top-level comments of one diary, or null.
    static void getComments(int diaryid, const ResultHandler& result);
    /// Those of several diaries written before `endDate` ("yyyy-MM-dd HH:mm:ss"; empty for now).
    static void getComments2(const Value& diaryids, const QString& endDate, const ResultHandler& result);
    /// The saved comment, or null. `parent_id` is 0 for a top-level comment.
    static void saveComments(int diaryid, int parent_id, const QString& content, const ResultHandler& result);
};

}  // namespace yumo::comment
