#pragma once

#include <QRegularExpression>
#include <QString>

#include "framework/array_list.h"

namespace kelo {

/// The named input patterns, which a component picks with its `reg` property.
class RegExps {
public:
    struct Pattern {
        QRegularExpression expression;
        /// The Chinese caption.
        QString cn;
        /// The message for a text that fails.
        QString tip;

        /// A search: the whole text has to fit only where the expression is anchored.
        bool test(const QString& text) const { return expression.match(text).hasMatch(); }
    };

    /// Throws: `current` is the only instance.
    RegExps();
    RegExps(const RegExps&) = delete;
    RegExps& operator=(const RegExps&) = delete;

    static const RegExps& current();
    /// False for an empty text and for an unknown name.
    static bool validateByName(const QString& name, const QString& text);
    /// Both are empty for an unknown name.
    static QString getTip(const QString& name);
    static QString getChineseName(const QString& name);
    /// The designer's pick list: new records of `label` and `value`, the pattern's name.
    static ArrayList regs();

    const Pattern phone;
    const Pattern tel;
    const Pattern mob;
    const Pattern email;
    const Pattern idCard;
    const Pattern date;
    const Pattern integer;
    const Pattern number;
    const Pattern qq;
    const Pattern studentNumber;

private:
    struct OnlyInstance {};
    explicit RegExps(OnlyInstance);
};

}  // namespace kelo
