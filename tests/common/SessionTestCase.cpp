#include "SessionTestCase.h"

#include <QTest>

void SessionTestCase::initTestCase()
{
    session = std::make_unique<SessionFixture>();
    QVERIFY2(session->start(), qPrintable(session->error()));
}

void SessionTestCase::init()
{
    server().clearFaults();
    server().clearRequestLog();
}
