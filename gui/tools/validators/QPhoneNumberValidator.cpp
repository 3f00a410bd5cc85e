/*
 * Judges and reformats phone numbers through LibphonenumberWebkitWrapper, rewriting the caller's
 * text in place. validate() runs formatText() first, which signals false, so the true sent
 * afterwards is the last word on an accepted number.
 */
#include "QPhoneNumberValidator.h"

#include "LibphonenumberWebkitWrapper.h"

#include <algorithm>

QPhoneNumberValidator::QPhoneNumberValidator(QObject *parent)
    : Validator(parent)
{
    LibphonenumberWebkitWrapper::instance();
}

void QPhoneNumberValidator::formatText(QString &text) const
{
    const LibphonenumberWebkitWrapper *phone = LibphonenumberWebkitWrapper::instance();
    if (!text.isEmpty() && !m_extentionEnabled && phone->isValid(text))
        text = phone->formatInternational(text);
    Q_EMIT sigValid(false);
}

void QPhoneNumberValidator::fixup(QString &input) const
{
    formatText(input);
}

QValidator::State QPhoneNumberValidator::validate(QString &input, int &pos) const
{
    const qsizetype length = input.size();
    if (!m_extentionEnabled
        && std::any_of(input.cbegin(), input.cend(), [](QChar c) { return c.isLetter(); }))
        return Invalid;
    formatText(input);
    // Formatting that lengthened the text moves the cursor to the end; otherwise it stays where it
    // was.
    if (input.size() > length)
        pos = int(input.size());
    if (!LibphonenumberWebkitWrapper::instance()->isValid(input))
        return Intermediate;
    if (input.isEmpty())
        return Intermediate;
    Q_EMIT sigValid(true);
    return Acceptable;
}

#include "moc_QPhoneNumberValidator.cpp"
