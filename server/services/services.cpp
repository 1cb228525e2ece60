#include "server/services/services.h"

namespace standin {

void addServices(Dispatcher& dispatcher) {
    // Accounts
    addUserService(dispatcher);
    addValidateCode(dispatcher);

    // Tasks, diaries, comments and events

    // Courses and health
}

}  // namespace standin
