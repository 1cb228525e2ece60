#include "server/services/services.h"

namespace standin {

void addServices(Dispatcher& dispatcher) {
    // Accounts
    addUserService(dispatcher);
    addValidateCode(dispatcher);

    // Tasks, diaries, comments and events
    addTaskService(dispatcher);
    addDiaryService(dispatcher);
    addCommentService(dispatcher);
    addEventService(dispatcher);
    addAnalysisService(dispatcher);

    // Courses and health
    addCourseService(dispatcher);
    addCourseDao(dispatcher);
    addHealthService(dispatcher);
    addIllCaseService(dispatcher);
    addElementService(dispatcher);

    // Server tables
    addTableService(dispatcher);
}

}  // namespace standin
