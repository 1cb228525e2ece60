/*
 * Builds font markup for rich-text labels around text that is escaped first.
 */
#include "app/markup.h"

#include "platform/text/markup.h"

namespace yumo::markup {

QString plain(const Value& text) {
    return platform::escapeMarkup(text.toString());
}

QString styled(const Value& text, const Style& style) {
    QString attributes;
    // Padded to six hexadecimal digits, so 0xFF becomes '#0000ff' rather than '#ff'.
    if (style.color) attributes += QString(" color='#%1'").arg(*style.color, 6, 16, QChar('0'));
    if (style.size) attributes += QString(" size='%1'").arg(*style.size);
    const QString body = style.bold ? "<b>" + plain(text) + "</b>" : plain(text);
    return "<font" + attributes + '>' + body + "</font>";
}

}  // namespace yumo::markup
