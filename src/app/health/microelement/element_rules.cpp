/*
 * Matches the grade text exactly; an empty or unknown grade falls through to black.
 */
#include "app/health/microelement/element_rules.h"

namespace yumo::health {

Color gradeColor(const QString& grade) {
    if (grade == "严重异常") return 0xFF0000;
    if (grade == "中度异常") return 0xFF6600;
    if (grade == "轻度异常") return 0xFF9900;
    return 0x000000;
}

}  // namespace yumo::health
