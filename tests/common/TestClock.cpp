/*
 * Both methods drive the one clock override in DateHelper, a null QDateTime serving as the
 * release.
 */
#include "common/TestClock.h"

#include "tools/converters/DateHelper.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

void TestClock::setToday(int year, int month, int day)
{
    DateHelper::setFixedDateTime(QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC));
}

void TestClock::reset()
{
    DateHelper::setFixedDateTime(QDateTime());
}
