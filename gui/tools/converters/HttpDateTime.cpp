/*
 * Wraps any text, even an empty one, without checking its format.
 */
#include "HttpDateTime.h"

HttpDateTime HttpDateTime::toHttpDateTime(const QString &text)
{
    HttpDateTime value;
    value.m_text = text;
    return value;
}
