/*
 * Sends the trace-element calls to the server and keeps the last element list in the app state.
 * The kept list lets a page show elements at once while a fresh one is fetched; checks are not
 * kept. Calls about checks add the current baby and user, read at the moment of the call.
 */
#include "app/health/microelement/element_service.h"

#include "app/user/user_service.h"
#include "framework/app_state.h"
#include "framework/esb/esb.h"

namespace yumo::health {
namespace {

using user::UserService;

struct ElementState {
    /// The last element list of the server; null before the first one and after a null one.
    Value elements = nullptr;
};

Value& elements() {
    return appState<ElementState>().elements;
}

}  // namespace

void ElementService::getAllMicroelements(const ResultHandler& complete) {
    // With a list kept, complete runs here before the function returns and again on the reply, so
    // handlers must bear being called twice.
    if (elements().isList() || elements().isArray()) complete(elements());
    ESB::send(0, kClassPath, "getAllMicroelements", {}, complete.wrappedIn([complete](const Value& reply) {
        // A null reply replaces the kept list too, so the next call has nothing to show until the
        // server answers.
        elements() = reply;
        complete(reply);
    }));
}

void ElementService::getElementInfo(const ResultHandler& complete) {
    getAllMicroelements(complete);
}

void ElementService::getAllMicroelementNames(const ResultHandler& complete) {
    getAllMicroelements(complete.wrappedIn([complete](const Value& list) {
        // An empty list is passed on as null, not as an empty list of names.
        if (list.size() == 0) return complete(nullptr);
        ArrayList names;
        for (const Value& element : list.items()) names.addItem(element["elementName"]);
        complete(names);
    }));
}

void ElementService::getLastElement(const ResultHandler& complete, const Function& ioErrorHander) {
    ESB::send3(0, kClassPath, "getLastElement", {UserService::currentBabyId(), UserService::currentUserId()},
               complete, {}, ioErrorHander);
}

void ElementService::getAllRecords(const ResultHandler& complete) {
    ESB::send(0, kClassPath, "getAllRecords", {UserService::currentBabyId(), UserService::currentUserId()},
              complete);
}

void ElementService::addElement(const Record& check, const ResultHandler& resultHander) {
    ESB::send(0, kClassPath, "addElement",
              {check, UserService::currentBabyId(), UserService::currentUserId()}, resultHander);
}

void ElementService::destory() {
    // A reply still under way fills it again.
    elements() = nullptr;
}

}  // namespace yumo::health
