#pragma once

#include "app/app_types.h"
#include "framework/io/amf3/result_handler.h"

namespace yumo::health {

/// The remote calls about trace-element checks, for the current user and baby. The server owns the
/// elements, their reference ranges and the grading.
class ElementService {
public:
    static constexpr const char* kClassPath = "kelo.yumo.health.microelement.ElementService";

    /// The elements to check, each with `elementName`, `englishName` and its ranges in `standard`. While an
    /// earlier answer is kept, `complete` gets that one at once; it always gets the server's answer later.
    static void getAllMicroelements(const ResultHandler& complete);
    /// Passes on every answer of `getAllMicroelements`.
    static void getElementInfo(const ResultHandler& complete);
    /// The elements' names in list order, on every answer; null for no elements.
    static void getAllMicroelementNames(const ResultHandler& complete);
    /// The rows of the latest check, or null.
    static void getLastElement(const ResultHandler& complete, const Function& ioErrorHander = {});
    /// The past checks, each with `dateline` and its rows in `record`, or null.
    static void getAllRecords(const ResultHandler& complete);
    /// `check` has a number for each element's `englishName`, and `check_date` as "yyyy-MM-dd HH:mm:ss".
    /// `resultHander` gets the saved check's graded rows, or null.
    static void addElement(const Record& check, const ResultHandler& resultHander);
    /// Forgets the kept element list.
    static void destory();
};

}  // namespace yumo::health
