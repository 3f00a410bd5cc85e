#include "common/SessionFixture.h"
#include "models/imports/EldProvidersComboBox.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The import sources of the driver and truck lists against the local
// service: Northwind's active ELD accounts ("Demo ELD", "Samsara"), Blue Canyon
// none, and a failed call still ends with the file entry.
class TestEldProvidersComboBox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SessionFixture> session;

    static QStringList rows(const EldProvidersComboBox &model)
    {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            out.append(index.data(ComboBoxListModel::TextRole).toString() + "|"
                + index.data(ComboBoxListModel::ValueRole).toString());
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        session = std::make_unique<SessionFixture>();
        QVERIFY2(session->start(), qPrintable(session->error()));
    }
    void cleanup() { session->server().clearFaults(); }

    void providersFollowTheFileEntry_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("drivers") << "drivers";
        QTest::newRow("trucks") << "trucks";
    }
    void providersFollowTheFileEntry()
    {
        QFETCH(QString, table);
        EldProvidersComboBox model;
        QSignalSpy names(&model, &EldProvidersComboBox::tableNameChanged);
        model.setProperty("tableName", table);
        model.setProperty("tableName", table);
        QCOMPARE(names.count(), 1);
        QSignalSpy finished(&model, &EldProvidersComboBox::finished);
        model.fill();
        // Until the answer the list holds the file entry alone.
        QCOMPARE(rows(model), QStringList { "From a file|fromFile" });
        QVERIFY(finished.wait(10000));
        const QStringList listed = rows(model);
        // The file entry first, then the active accounts (Demo ELD, Samsara), not Old logs.
        QCOMPARE(listed.first(), QStringLiteral("From a file|fromFile"));
        QVERIFY2(listed.filter(QStringLiteral("ELD: Demo ELD|")).size() == 1, qPrintable(listed.join(',')));
        QVERIFY2(listed.filter(QStringLiteral("Samsara: Samsara|")).size() == 1, qPrintable(listed.join(',')));
        QVERIFY2(listed.filter(QStringLiteral("Old logs")).isEmpty(), qPrintable(listed.join(',')));
        // The id is text.
        QCOMPARE(model.index(1).data(ComboBoxListModel::ValueRole).typeId(), QMetaType::QString);
        QCOMPARE(session->server().requestCount(table + "/eld-providers", "GET"), 1);
        session->server().clearRequestLog();
    }

    void aFailedCallLeavesTheFileEntry()
    {
        EldProvidersComboBox model;
        model.setProperty("tableName", "drivers");
        session->server().armFault("drivers/eld-providers", 500);
        QSignalSpy finished(&model, &EldProvidersComboBox::finished);
        model.fill();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(rows(model), QStringList { "From a file|fromFile" });
    }

    // Two fills before either answer: each answer adds its accounts (each
    // listed once) and ends with its own finished().
    void twoFillsListEachProviderOnce()
    {
        EldProvidersComboBox model;
        model.setProperty("tableName", "trucks");
        QSignalSpy finished(&model, &EldProvidersComboBox::finished);
        model.fill();
        model.fill();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
        QCOMPARE(session->server().requestCount("trucks/eld-providers", "GET"), 2);
        const QStringList listed = rows(model);
        QCOMPARE(listed.filter(QStringLiteral("From a file|")).size(), 1);
        QCOMPARE(listed.filter(QStringLiteral("ELD: Demo ELD|")).size(), 1);
        QCOMPARE(listed.filter(QStringLiteral("Samsara: Samsara|")).size(), 1);
        QCOMPARE(listed.first(), QStringLiteral("From a file|fromFile"));
    }

    // Opened for drivers, then for trucks before the drivers' answer came:
    // the earlier answer (here one of its own) is listed too, after the
    // file entry, and each answer signals finished() once.
    void anAnswerToAnEarlierFillIsListedToo()
    {
        EldProvidersComboBox model;
        model.setProperty("tableName", "drivers");
        session->server().armFault("drivers/eld-providers", 200, 1,
            { { "delayMs", 200 },
                { "body",
                    QVariantList {
                        QVariantMap { { "id", 77 }, { "provider", "Stale" }, { "name", "Drivers" } } } } });
        session->server().armDelay("trucks/eld-providers", 800);
        QSignalSpy finished(&model, &EldProvidersComboBox::finished);
        model.fill();
        model.setProperty("tableName", "trucks");
        model.fill();
        QVERIFY(finished.wait(10000));
        // The drivers' answer came first and is listed alone.
        QCOMPARE(rows(model), (QStringList { "From a file|fromFile", "Stale: Drivers|77" }));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
        const QStringList listed = rows(model);
        QCOMPARE(listed.filter(QStringLiteral("Stale: Drivers|77")).size(), 1);
        QVERIFY2(listed.filter(QStringLiteral("ELD: Demo ELD|")).size() == 1, qPrintable(listed.join(',')));
    }

    // Blue Canyon has no ELD account: the file entry alone.
    void aCompanyWithoutProvidersListsTheFileEntryOnly()
    {
        QVERIFY(session->signIn(DemoAccounts::blueCanyonDispatcher));
        EldProvidersComboBox model;
        model.setProperty("tableName", "drivers");
        QSignalSpy finished(&model, &EldProvidersComboBox::finished);
        model.fill();
        QVERIFY(finished.wait(10000));
        QCOMPARE(rows(model), QStringList { "From a file|fromFile" });
        QVERIFY(session->signIn());
    }
};

QTEST_GUILESS_MAIN(TestEldProvidersComboBox)
#include "tst_eldproviderscombobox.moc"
