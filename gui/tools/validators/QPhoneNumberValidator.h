#pragma once

#include "Validator.h"

// A phone number: letters are refused unless the field takes an extension,
// a number turns into its international form on the keystroke that makes it
// valid, and only a number the library takes as valid is acceptable.
class QPhoneNumberValidator : public Validator
{
    Q_OBJECT
    Q_PROPERTY(bool extentionEnabled READ extentionEnabled WRITE setExtentionEnabled)

public:
    explicit QPhoneNumberValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    using Validator::validate;
    void fixup(QString &input) const override;
    void formatText(QString &text) const;

    bool extentionEnabled() const { return m_extentionEnabled; }
    void setExtentionEnabled(bool enabled) { m_extentionEnabled = enabled; }

private:
    bool m_extentionEnabled = false;
};
