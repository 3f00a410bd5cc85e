/*
 * Builds PreferencesModel objects in a signed-in session and checks them from two sides: the
 * values and list models they hand out, and the requests and records that the local service holds
 * afterwards. A fixed list pairs service paths with provider tables, and the helpers that count
 * requests, load tables and check sorting all walk it. Request counts keep growing during the run,
 * so tests take a count first and compare against it later. The signed-in account is shared as
 * well: it is set to the admin at the start, and a test that switches it has to switch back for
 * those that follow.
 */
#include "application/Application.h"
#include "common/DemoAccounts.h"
#include "common/EditRecordTestCase.h"
#include "common/QmlObject.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/lists/MultiComboBoxModel.h"
#include "models/preferences/PreferencesModel.h"
#include "models/tables/ColumnsModel.h"
#include "models/tables/HttpTableListModel.h"

#include <QPrinterInfo>
#include <QQmlEngine>

// What the preferences page chooses from and lists: the option lists and the
// values of a model before its first load, and the company's provider
// account tables with their deletes, against the local service.
class TestPreferencesOptions : public EditRecordTestCase
{
    Q_OBJECT

    // The provider tables with their list paths, in the model's order.
    static QList<QPair<QString, HttpTableListModel *>> providerTables(const PreferencesModel &model)
    {
        // The position in this list is also the index into the result of listRequests, and the
        // path is the key that providerDeletes and providerTableSorts look tables up by. A table
        // left out here is missed by the loading, sorting and reload checks. Callers use the
        // pointers only while their model is alive.
        return { { "api-keys", model.apiKeysModel() }, { "eld-providers", model.eldProvidersModel() },
            { "quickbooks-providers", model.qbProvidersModel() },
            { "toll-providers", model.tollProvidersModel() },
            { "factoring-providers", model.factoringProvidersModel() },
            { "load-board-providers", model.loadBoardProvidersModel() },
            { "fuel-card-providers", model.fuelCardsProvidersModel() },
            { "email-smtp-providers", model.emailServiceModel() },
            { "edi-providers", model.ediProvidersModel() },
            { "express-code-providers", model.expressCodeProvidersModel() },
            { "edi-partnerships", model.ediPartnershipsModel() },
            { "service-providers", model.serviceProvidersModel() } };
    }

    // Entry i is the running total of list requests for table i of providerTables. The numbers
    // mean something only next to an earlier snapshot, as in providerDeletes.
    QList<int> listRequests(const PreferencesModel &model)
    {
        QList<int> counts;
        for (const auto &table : providerTables(model))
            counts.append(server().requestCount(table.first + QStringLiteral("/list*")));
        return counts;
    }

    // Each row of the ColumnsModel describes one column of the table, so walking its rows gives
    // the titles in column order.
    static QStringList titles(TableModel *table)
    {
        QStringList list;
        ColumnsModel *columns = table->columns();
        for (int row = 0; row < columns->rowCount(); ++row)
            list.append(columns->index(row).data(ColumnsModel::TitleRole).toString());
        return list;
    }

    // Row order is kept, so a single comparison of the result checks the order, the texts and the
    // values behind them.
    static QList<QPair<QString, QVariant>> items(const ComboBoxListModel *combo)
    {
        QList<QPair<QString, QVariant>> list;
        for (int row = 0; row < combo->rowCount(); ++row) {
            const QModelIndex index = combo->index(row);
            list.append({ index.data(ComboBoxListModel::TextRole).toString(),
                index.data(ComboBoxListModel::ValueRole) });
        }
        return list;
    }

    // Returns 0 unless the service answers with exactly one record that has a numeric id. Callers
    // must check for an id above 0 before they build a path from it.
    qint64 addRecord(const QString &path, const QVariantMap &record)
    {
        const QVariantList added = server().addRecords(tenant(), path, record);
        return added.size() == 1 ? added.first().toMap().value("id").toLongLong() : 0;
    }

    // Selects every provider table and waits until each has answered.
    static bool selectAll(const PreferencesModel &model, QStringList *failures)
    {
        // Tables load one after another. A table that doesn't answer ends the loop with false,
        // while an error or an empty table is only noted in failures and the next table is still
        // tried.
        for (const auto &table : providerTables(model)) {
            // Both spies exist before select() is called, so even an answer given during the call
            // is caught.
            QSignalSpy loaded(table.second, &HttpTableModel::rowsLoaded);
            QSignalSpy errors(table.second, &TableModel::error);
            table.second->select();
            // Waiting for either signal lets a failed load end the wait at once instead of using
            // up the 10 seconds.
            if (!QTest::qWaitFor([&] { return loaded.count() || errors.count(); }, 10000))
                return false;
            // An empty table counts as a failure too, so the service's data needs at least one row
            // in each table for the signed-in company.
            if (!errors.isEmpty())
                failures->append(table.first + ": " + errors.first().at(0).toString());
            else if (table.second->rowCount() == 0)
                failures->append(table.first + ": no rows");
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Qt Test calls initTestCase by name and finds this one, so the base class's setup runs
        // only through this call. It has to come before the sign-in.
        SessionTestCase::initTestCase();
        QVERIFY(signInAs(DemoAccounts::admin));
    }

    // A model before its first load: the providers, sign-in, shop and
    // factoring notice on, everything else off, zero or empty.
    void valuesBeforeTheFirstLoad()
    {
        // Nothing here starts a load or waits for one, so the getters return what construction
        // alone has set.
        PreferencesModel model;
        // "google" and "v1" are also the values of the first rows in the option lists that
        // optionLists checks.
        QCOMPARE(model.mapsProvider(), QStringLiteral("google"));
        QCOMPARE(model.smartRCProvider(), QStringLiteral("v1"));
        QVERIFY(model.loginEnabled());
        QVERIFY(model.hideShop());
        QVERIFY(model.invoiceNoticeForFactoring());
        QVERIFY(!model.invoiceNoticeForDirect());
        QVERIFY(!model.uppercaseFields());
        QVERIFY(!model.orderAutoPopulateInvoice());
        QCOMPARE(model.directBillingProviderSubject(), QString());
        QCOMPARE(model.orderPlanningWeekType(), QString());
        QCOMPARE(model.companyId(), 0u);
        QCOMPARE(model.accountingInvoicingCompany(), 0u);
        QCOMPARE(model.shopTaxRate(), 0.0);
        QCOMPARE(model.shopActivePrinter(), QString());
    }

    void optionLists()
    {
        PreferencesModel model;
        using Items = QList<QPair<QString, QVariant>>;
        // The parentheses around each Items list are needed: braces don't stop the preprocessor
        // from splitting the macro's arguments at their commas.
        QCOMPARE(items(model.weekTypeModel()),
            (Items { { "Sun-Sat", QStringLiteral("sun-sat") }, { "Mon-Sun", QStringLiteral("mon-sun") } }));
        QCOMPARE(items(model.mapsProviderModel()),
            (Items { { "Google Maps", QStringLiteral("google") },
                { "Trimble Maps (PC*Miler)", QStringLiteral("trimble") } }));
        QCOMPARE(items(model.smartRCProviderModel()),
            (Items { { "V1", QStringLiteral("v1") }, { "V2 (Beta)", QStringLiteral("v2") } }));
        // The blank choice first, then the printers of this machine (none in a test run).
        Items printers { { " ", QString() } };
        // A printer's name serves as both text and value, and the rows must follow the order in
        // which Qt reports the printers.
        for (const QString &printer : QPrinterInfo::availablePrinterNames())
            printers.append({ printer, printer });
        QCOMPARE(items(model.shopActivePrinterModel()), printers);
    }

    // The group template choosers start with the company's default template
    // and list the service's groups by name, "Retail" with its own id.
    void templateChoosers()
    {
        // The id must not be 0, because 0 is the value of the default template and the two rows
        // could not be told apart.
        const uint retail = idByName(QStringLiteral("order-groups"), QStringLiteral("Retail")).toUInt();
        QVERIFY(retail);
        PreferencesModel model;
        auto *orderGroups = qobject_cast<ComboBoxListModel *>(model.templateOrderGroupModel());
        QVERIFY(orderGroups);
        // Row 0 is checked without waiting, so the default template must be there before the
        // groups have arrived.
        QCOMPARE(orderGroups->index(0).data(ComboBoxListModel::TextRole).toString(),
            QStringLiteral("Default Template"));
        QCOMPARE(orderGroups->index(0).data(ComboBoxListModel::ValueRole).toUInt(), 0u);
        // The groups come from the service later, hence the polling. With the default template in
        // row 0, a real group can only be found at row 1 or beyond, so the test is for more than
        // 0.
        QTRY_VERIFY_WITH_TIMEOUT(orderGroups->findData(retail) > 0, 10000);
        QCOMPARE(
            orderGroups->index(orderGroups->findData(retail)).data(ComboBoxListModel::TextRole).toString(),
            QStringLiteral("Retail"));
        auto *driverGroups = qobject_cast<ComboBoxListModel *>(model.templateDriverGroupModel());
        QVERIFY(driverGroups);
        QCOMPARE(driverGroups->index(0).data(ComboBoxListModel::ValueRole).toUInt(), 0u);
        // The page binds the chosen group through the properties.
        QVERIFY(model.setProperty("templateOrderGroupId", retail));
        // setProperty returns false for a name that isn't a declared property, so the check above
        // covers the name the page binds to, and this one shows that the getter sees the same
        // value.
        QCOMPARE(model.templateOrderGroupId(), retail);
    }

    // The page names the pictures through the enum holder "Preferences".
    void pictureKindsInQml()
    {
        // The types must be registered before the engine resolves the import of ferrow.models, or
        // the object can't be created.
        Application::registerQmlTypes();
        QQmlEngine engine;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.models\nQtObject { property int logo: Preferences.CompanyLogo; "
            "property int direct: Preferences.InvoiceDirectImage }\n");
        QVERIFY(object);
        // Comparing with the C++ enum instead of plain numbers lets the kinds be renumbered
        // freely, while renaming one still breaks the QML text above.
        QCOMPARE(object->property("logo").toInt(), int(PreferencesModel::ConfigFile::CompanyLogo));
        QCOMPARE(object->property("direct").toInt(), int(PreferencesModel::ConfigFile::InvoiceDirectImage));
    }

    // Each dashboard widget offers the eight user types, Shop User before Trial.
    void widgetUserTypes()
    {
        PreferencesModel model;
        MultiComboBoxModel *types = model.dispatchWidgetModel();
        QCOMPARE(types->rowCount(), 8);
        // Row and value differ here: row 4 holds value 6 and row 5 holds value 5. Code that uses
        // the row number as the user type would be wrong, so the value has to be read through
        // ValueRole.
        QCOMPARE(types->index(4).data(MultiComboBoxModel::ValueRole).toInt(), 6);
        QCOMPARE(types->index(5).data(MultiComboBoxModel::ValueRole).toInt(), 5);
        QCOMPARE(types->index(5).data(MultiComboBoxModel::NameRole).toString(), QStringLiteral("Trial"));
    }

    // Every table lists the company's accounts of its kind with its columns.
    void providerTablesList()
    {
        PreferencesModel model;
        QStringList failures;
        // Failures are gathered over all tables before the check below, so one run names each
        // table that failed.
        QVERIFY(selectAll(model, &failures));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    void providerDeletes_data()
    {
        // The method is called by name and must be invokable with one QString. The path must match
        // an entry of providerTables exactly, or providerDeletes finds no index and fails.
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariantMap>("record");
        QTest::newRow("toll account") << QByteArray("deleteTollProvider") << QStringLiteral("toll-providers")
                                      << QVariantMap { { "provider", "EZPass" }, { "name", "Test toll" }, { "startDate", "2026-01-05" } };
        QTest::newRow("api key") << QByteArray("deleteApiKey") << QStringLiteral("api-keys")
                                 << QVariantMap { { "name", "Test key" } };
        QTest::newRow("mail account")
            << QByteArray("deleteEmailProvider") << QStringLiteral("email-smtp-providers")
            << QVariantMap { { "emailFrom", "test@example.com" } };
        QTest::newRow("service account")
            << QByteArray("deleteServiceProvider") << QStringLiteral("service-providers")
            << QVariantMap { { "type", "Test" }, { "login", "tester" } };
        QTest::newRow("EDI partnership")
            << QByteArray("deleteEdiPartnership") << QStringLiteral("edi-partnerships")
            << QVariantMap { { "partnershipId", "TEST-1" } };
    }

    // A delete removes the record and reloads its own table once, no other.
    void providerDeletes()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QVariantMap, record);
        // Each data row deletes a record it has just added, so the rows don't depend on each other
        // or use up existing accounts.
        const qint64 id = addRecord(path, record);
        QVERIFY(id > 0);
        PreferencesModel model;
        QSignalSpy errors(&model, &EditModel::error);
        // The snapshot is taken after the model is built and before the delete. For toll-providers
        // the index is 3, so if its count was 4, expected[3] becomes 5 and the other entries stay
        // as they were.
        QList<int> expected = listRequests(model);
        int index = -1;
        for (int i = 0; i < providerTables(model).size(); ++i)
            if (providerTables(model).at(i).first == path)
                index = i;
        QVERIFY(index >= 0);
        ++expected[index];
        const QString deletePath = QStringLiteral("%1/%2").arg(path).arg(id);
        const int deletes = server().requestCount(deletePath, QStringLiteral("DELETE"));
        // invokeMethod returns false when no invokable method fits the name and the QString
        // argument, so a misspelt method fails here and not in the wait below.
        QVERIFY(QMetaObject::invokeMethod(&model, method.constData(), Q_ARG(QString, QString::number(id))));
        // The other checks wait until the reload has reached the service, since both the delete
        // and the reload happen after the call.
        QTRY_COMPARE_WITH_TIMEOUT(
            server().requestCount(path + QStringLiteral("/list*")), expected[index], 10000);
        QCOMPARE(server().requestCount(deletePath, QStringLiteral("DELETE")), deletes + 1);
        QVERIFY(server().record(tenant(), path, id).isEmpty());
        // Comparing the whole list, not just one entry, also catches a second reload of this table
        // or a reload of another one logged by now.
        QCOMPARE(listRequests(model), expected);
        QCOMPARE(errors.count(), 0);
    }

    void invalidProviderIdsSendNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("zero") << QStringLiteral("0");
    }

    void invalidProviderIdsSendNothing()
    {
        QFETCH(QString, id);
        PreferencesModel model;
        QSignalSpy errors(&model, &EditModel::error);
        // The pattern isn't tied to one path, because the three calls below belong to different
        // tables.
        const int deletes = server().requestCount(QStringLiteral("*"), QStringLiteral("DELETE"));
        model.deleteTollProvider(id);
        model.deleteServiceProvider(id);
        model.deleteEdiApiKey(id);
        // Nothing is on its way: a request sent now would be logged before this one.
        QVERIFY(idByName(QStringLiteral("companies"), QStringLiteral("Northwind Freight Lines")).toUInt());
        // An empty id and "0" must both be dropped quietly: no DELETE reaches the service and no
        // error is signalled.
        QCOMPARE(server().requestCount(QStringLiteral("*"), QStringLiteral("DELETE")), deletes);
        QCOMPARE(errors.count(), 0);
    }

    // A refused delete reports the service's text and leaves the table as it is.
    void refusedProviderDelete()
    {
        const qint64 id = addRecord(
            QStringLiteral("toll-providers"), { { "provider", "EZPass" }, { "name", "Kept toll" }, { "startDate", "2026-01-05" } });
        QVERIFY(id > 0);
        const QString deletePath = QStringLiteral("toll-providers/%1").arg(id);
        // The fault must be armed before the delete is sent. It answers the DELETE on this
        // record's path with 409 (Conflict), and the message in its body is the text expected from
        // the error signal.
        QVERIFY(server().armFault(deletePath, 409, 1,
            { { "method", "DELETE" }, { "body", QVariantMap { { "message", "The account is in use" } } } }));
        PreferencesModel model;
        QSignalSpy errors(&model, &EditModel::error);
        const int lists = server().requestCount(QStringLiteral("toll-providers/list*"));
        model.deleteTollProvider(QString::number(id));
        // wait() counts only signals that arrive after it is called, so this relies on the refusal
        // coming back through the event loop once deleteTollProvider has returned.
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("The account is in use"));
        QCOMPARE(server().requestCount(QStringLiteral("toll-providers/list*")), lists);
        // The record is still in the service when the test ends, so later tests can't assume an
        // exact number of toll accounts.
        QVERIFY(!server().record(tenant(), "toll-providers", id).isEmpty());
    }

    // Only the service's own staff see whether an account is a sandbox; the
    // column's field lists like the others.
    void sandboxColumnForTheOperator()
    {
        const QStringList four { "ID", "Active", "Type", "Login" };
        {
            // The titles are read without a select, so the columns must be in place once the model
            // is built. Each sign-in gets a new model, and the block ends this one before the
            // account changes.
            PreferencesModel model;
            QCOMPARE(titles(model.serviceProvidersModel()), four);
        }
        QVERIFY(signInAs(DemoAccounts::serviceOperator));
        bool listed = false;
        {
            PreferencesModel model;
            QCOMPARE(titles(model.serviceProvidersModel()), four + QStringList { "Sandbox" });
            QSignalSpy loaded(model.serviceProvidersModel(), &HttpTableModel::rowsLoaded);
            model.serviceProvidersModel()->select();
            // The result is kept instead of verified here, because a failing QVERIFY returns at
            // once and would skip signing back in as the admin. The row count is read only if the
            // rows have loaded.
            listed = loaded.wait(10000) && model.serviceProvidersModel()->rowCount() > 0;
        }
        QVERIFY(signInAs(DemoAccounts::admin));
        QVERIFY(listed);
    }

    // Every table sorts by id, ascending, 25 rows a page; four of them have
    // no default sort column.
    void providerTableSorts()
    {
        PreferencesModel model;
        // These names must match the paths in providerTables exactly. A misspelt one would make
        // the loop expect a default sort column for that table.
        const QStringList currentOnly { "factoring-providers", "edi-providers", "express-code-providers",
            "edi-partnerships" };
        for (const auto &table : providerTables(model)) {
            ColumnsModel *columns = table.second->columns();
            const QModelIndex id = columns->index(0);
            QCOMPARE(id.data(ColumnsModel::TitleRole).toString(), QStringLiteral("ID"));
            QCOMPARE(table.second->sortColumn(), 0);
            QCOMPARE(table.second->sortOrder(), Qt::AscendingOrder);
            // The current sort and the default sort mark are separate: edi-providers is sorted by
            // column 0 without the mark, while toll-providers is sorted the same way and has it.
            QCOMPARE(
                id.data(ColumnsModel::DefaultSortedColumnRole).toBool(), !currentOnly.contains(table.first));
            QCOMPARE(table.second->limitCount(), 25);
        }
    }
};

// The macro supplies main(). The moc file is included below it because a class with Q_OBJECT
// defined in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(TestPreferencesOptions)
#include "tst_preferencesoptions.moc"
