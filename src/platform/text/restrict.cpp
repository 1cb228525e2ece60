/*
 * Filters a text one UTF-16 unit at a time, reading the whole list anew for each.
 */
#include "platform/text/restrict.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform {
namespace {

bool allows(QStringView list, QChar character) {
    // A leading "^" starts with everything allowed; the loop then meets that same "^" and switches
    // to refusing.
    bool allowed = list.startsWith(u'^');
    bool including = true;
    bool inRange = false;
    bool escaped = false;
    QChar previous;
    for (const QChar entry : list) {
        const bool literal = std::exchange(escaped, false);
        if (!literal && entry == u'-') {
            inRange = true;
        } else if (!literal && entry == u'^') {
            including = !including;
        } else if (!literal && entry == u'\\') {
            escaped = true;
        } else {
            const QChar lowest = inRange ? previous : entry;
            // With "a-z^q", the range allows "q" and the last entry refuses it again.
            if (lowest <= character && character <= entry) allowed = including;
            previous = inRange ? QChar() : entry;
            inRange = false;
        }
    }
    return allowed;
}

}  // namespace

QString applyRestrict(QStringView text, QStringView list) {
    QString allowed;
    std::ranges::copy_if(text, std::back_inserter(allowed),
                         [list](QChar character) { return allows(list, character); });
    return allowed;
}

}  // namespace platform
