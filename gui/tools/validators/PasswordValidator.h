#pragma once

#include "Validator.h"

// The strength rules of a user's sign-in password: at least 8 characters, a
// digit, a lower-case and an upper-case letter, and a character that is
// neither an ASCII letter nor a digit (the underscore counts). No white space
// can be typed. The four flags tell which rules the last checked text meets,
// for the checklists of the password dialogs.
class PasswordValidator : public Validator
{
    Q_OBJECT
    Q_PROPERTY(bool acceptableLength READ acceptableLength NOTIFY dataChanged)
    Q_PROPERTY(bool acceptableDigits READ acceptableDigits NOTIFY dataChanged)
    Q_PROPERTY(bool acceptableLetters READ acceptableLetters NOTIFY dataChanged)
    Q_PROPERTY(bool acceptableSpecialCharacters READ acceptableSpecialCharacters NOTIFY dataChanged)

public:
    static constexpr int minimumLength = 8;

    explicit PasswordValidator(QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
    using Validator::validate;

    bool acceptableLength() const { return m_length; }
    bool acceptableDigits() const { return m_digits; }
    bool acceptableLetters() const { return m_letters; }
    bool acceptableSpecialCharacters() const { return m_special; }

    // Recomputes the four flags for the text and announces them.
    Q_INVOKABLE void validateExtraFilters(const QString &text);

Q_SIGNALS:
    void dataChanged();

private:
    bool m_length = false;
    bool m_digits = false;
    bool m_letters = false;
    bool m_special = false;
};
