#include "SessionTestCase.h"

#include "models/tables/TableModel.h"

#include <QSignalSpy>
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

bool SessionTestCase::selectAndWait(TableModel &table)
{
    QSignalSpy reset(&table, &QAbstractItemModel::modelReset);
    table.select();
    return reset.wait(10000);
}
