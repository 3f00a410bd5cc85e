#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// How imported values are cleaned before they are shown and sent. A value
// that does not convert becomes empty text, 0, false or no date; it never
// fails its row.
namespace ImportValues {

// Outer white space removed, inner runs made one blank.
QString simplified(const QVariant &value);
// Simplified, upper-cased when asked, cut to maxLength characters (0: no limit).
QString text(const QVariant &value, int maxLength, bool upper = true);
// The value as text, unchanged.
QString raw(const QVariant &value);
// Texts "", "0", "false", "no" and "n" (any case) read false.
bool boolean(const QVariant &value);
qint64 integer(const QVariant &value);
double number(const QVariant &value);
// A date, a date-time's date or a "yyyy-MM-dd" text; else an invalid date.
QDate date(const QVariant &value);
// A date-time, a date at midnight or an ISO text; else an invalid one.
QDateTime dateTime(const QVariant &value);
// The E.164 form of a valid phone number, else empty text.
QString phone(const QVariant &value);
// The simplified text cut to maxLength (0: no limit), kept when what is
// left passes the e-mail check; empty text otherwise.
QString email(const QVariant &value, int maxLength);

} // namespace ImportValues
