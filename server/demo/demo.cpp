#include "server/demo/demo.h"

namespace standin::demo {

void seedWorld(const Seed& seed) {
    // Accounts
    seedFamilies(seed);

    // Tasks, diaries, comments and events
    seedTasks(seed);
    seedDiaries(seed);
    seedEvents(seed);

    // Courses and health
    seedCourses(seed);
    seedHealth(seed);

    // Server tables
    seedConfiguration(seed);
}

}  // namespace standin::demo
