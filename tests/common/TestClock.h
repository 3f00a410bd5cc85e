#pragma once

#include <QObject>

// TestClock (registered in QML tests in ferrow.testing): stops the program's
// clock at noon (company time, UTC here) of a day, or lets it run again.
class TestClock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void setToday(int year, int month, int day);
    Q_INVOKABLE void reset();
};
