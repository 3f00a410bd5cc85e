/*
 * Judges a password in two independent ways. validate() gives one state for the whole text and
 * announces it through sigValid, while validateExtraFilters() checks the rules one by one and
 * stores the results as flags. Neither calls the other, so the flags change only when
 * validateExtraFilters() is called.
 */
#include "PasswordValidator.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
const QRegularExpression &whiteSpace()
{
    // Any white space, not only ASCII blanks: a pasted no-break space counts too.
    static const QRegularExpression expression(
        QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption);
    return expression;
}

// NUL and characters beyond Latin-1 cannot be typed into a password.
bool hasForbiddenCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() == 0 || c.unicode() > 0xFF; });
}

// Each lookahead demands one kind of character anywhere in the text, and the final class counts
// the length: "Abcdef1_" passes with exactly 8 characters.
const QRegularExpression &strongPassword()
{
    static const QRegularExpression expression(
        QStringLiteral("^(?=.*[a-z])(?=.*[A-Z])(?=.*\\d)(?=.*[\\W_])[A-Za-z\\d\\W_]{%1,}$")
            .arg(PasswordValidator::minimumLength));
    return expression;
}
} // namespace

PasswordValidator::PasswordValidator(QObject *parent)
    : Validator(parent)
{ }

QValidator::State PasswordValidator::validate(QString &input, int &) const
{
    State state = Intermediate;
    // Tested first, because `[\W_]` in the strong pattern would also take a blank as the special
    // character.
    if (input.contains(whiteSpace()) || hasForbiddenCharacter(input))
        state = Invalid;
    else if (strongPassword().match(input).hasMatch())
        state = Acceptable;
    // Sent on each call, even when the answer is the same as before.
    Q_EMIT sigValid(state == Acceptable);
    return state;
}

void PasswordValidator::validateExtraFilters(const QString &text)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    static const QRegularExpression lower(QStringLiteral("[a-z]"));
    static const QRegularExpression upper(QStringLiteral("[A-Z]"));
    static const QRegularExpression special(QStringLiteral("[\\W_]"));
    m_length = text.size() >= minimumLength;
    m_digits = text.contains(digit);
    // One flag covers both cases of letter, so "abc" alone does not set it.
    m_letters = text.contains(lower) && text.contains(upper);
    m_special = text.contains(special);
    Q_EMIT dataChanged();
}

#include "moc_PasswordValidator.cpp"
