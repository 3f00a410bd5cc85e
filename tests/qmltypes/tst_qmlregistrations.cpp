/*
 * Compiles small inline QML documents against the registered modules and checks what each name
 * offers there: whether it can be created, which enumerator values it gives, and with what message
 * it is refused. The types are registered once, before the first test, and that registration
 * serves the engines the tests make for themselves. A test usually hands its source to
 * createQmlObject and reads the results back as properties of the root object. A refusal shows as
 * a null object, mostly together with a fragment of the error text, so rewording a refusal message
 * in the program can fail a test here.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/QmlWarningGuard.h"
#include "common/TestEnvironment.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/search/CompositeLocationSearchHelper.h"
#include "models/search/SearchTextFieldHelper.h"
#include "models/suggestions/LocationsModel.h"
#include "models/suggestions/SuggestLocationsModel.h"

#include <QQmlEngine>
#include <QSysInfo>
#include <QTest>

#include <memory>

// Types the pages reach by their module names: what a document sees of them.
class TestQmlRegistrations : public QObject
{
    Q_OBJECT

private:
    // Held as a member and not as a local of initTestCase, so that the environment lasts through
    // all the test functions and goes only with the test object.
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    // Qt Test calls this slot once, ahead of the other test functions, which is why they can
    // import the modules without registering anything themselves.
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // A registration that QML refuses or that overwrites an enumerator
        // fails the test.
        QmlWarningGuard::install();
        // Has to come after the guard is installed, because warnings printed during registration
        // would otherwise go unseen. Registrations belong to the process, not to an engine, so
        // every QQmlEngine made later finds them.
        Application::registerQmlTypes();
    }

    // The QML side calls SystemInfo while the C++ side asks QSysInfo directly, so the test
    // compares two routes to the same answer.
    void systemInfoNamesTheRunningArchitecture()
    {
        // Declared before the object made from it: locals are destroyed in reverse order, so the
        // object goes while its engine still exists. The other tests keep the same order.
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.utils\nQtObject {\n"
            "  property string architecture: SystemInfo.currentCpuArchitecture()\n"
            "  property bool oneObject: SystemInfo === SystemInfo\n"
            "}\n",
            &error);
        // A failed check returns from the test function, so the lines below never dereference a
        // null object, and the QML error is printed as the reason.
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("architecture").toString(), QSysInfo::currentCpuArchitecture());
        // Needed beside the comparison above, which would also hold if both sides were empty.
        QVERIFY(!object->property("architecture").toString().isEmpty());
        // The document looks the name up twice and compares with ===, which for objects means
        // identity, so this is true only if both lookups give one object.
        QVERIFY(object->property("oneObject").toBool());
    }

    void mapFactoryIsOneSingletonAndMapModelsComeOnlyFromIt()
    {
        QQmlEngine engine;
        QString error;
        // WebMapModel serves here only as a property type, starting as null. That must compile
        // even though the concrete map models cannot be written as elements.
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.utils\nimport ferrow.models\nQtObject {\n"
            "  property bool oneObject: WebMapModelFactory === WebMapModelFactory\n"
            "  property WebMapModel model: null\n"
            "}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        QVERIFY(object->property("oneObject").toBool());
        for (const char *type : { "GoogleWebMapModel", "TrimbleWebMapModel" }) {
            // A new string for each type, so the message of the first refusal cannot satisfy the
            // check on the second.
            QString refused;
            const auto made
                = createQmlObject(engine, QByteArray("import ferrow.models\n") + type + " {}\n", &refused);
            QVERIFY(!made);
            QVERIFY2(refused.contains(QLatin1String("Map models come from WebMapModelFactory.")),
                qPrintable(refused));
        }
    }

    // The row is added from QML with addItem(text, value) when the component completes, then read
    // back in C++ under the two roles: "Dry van" as text and 3 as value.
    void comboBoxListModelIsCreatable()
    {
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.models\nComboBoxListModel {\n"
            "  Component.onCompleted: addItem(\"Dry van\", 3)\n"
            "}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        // The cast proves that the QML name stands for this very C++ class, and gives access to
        // its role constants and model functions.
        auto *model = qobject_cast<ComboBoxListModel *>(object.get());
        QVERIFY(model);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(
            model->data(model->index(0), ComboBoxListModel::TextRole).toString(), QStringLiteral("Dry van"));
        QCOMPARE(model->data(model->index(0), ComboBoxListModel::ValueRole).toInt(), 3);
    }

    void searchFieldHelperIsCreatable()
    {
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.items\nSearchTextFieldHelper {\n"
            "  table: \"charges_codes\"; field: \"name\"; hasActive: true\n"
            "  property int rows: suggestionsModel.rowCount()\n"
            "}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        auto *helper = qobject_cast<SearchTextFieldHelper *>(object.get());
        QVERIFY(helper);
        // The path is derived from the table name, with the underscore turned into a hyphen:
        // "charges_codes" becomes "charges-codes".
        QCOMPARE(helper->getPath(), QStringLiteral("charges-codes"));
        QVERIFY(helper->hasActive());
        // Nothing has been searched for yet, so the suggestions model exists but has no rows.
        QCOMPARE(object->property("rows").toInt(), 0);
    }

    void locationSearchHelperIsCreatable()
    {
        QQmlEngine engine;
        QString error;
        // The document wraps completeLocationCreation() in a function of its own, so the call is
        // resolved from QML scope, as a page's call would be.
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.items\nCompositeLocationSearchHelper {\n"
            "  table: \"locations\"; field: \"name\"\n"
            "  property int rows: suggestionsModel.rowCount()\n"
            "  function complete() { completeLocationCreation() }\n"
            "}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        QVERIFY(qobject_cast<CompositeLocationSearchHelper *>(object.get()));
        QCOMPARE(object->property("rows").toInt(), 0);
        // invokeMethod tells whether complete() could be called. A script error inside it is
        // printed as a warning instead, a kind the installed guard fails on by default.
        QVERIFY(QMetaObject::invokeMethod(object.get(), "complete"));
    }

    // Follows one list of candidates from a model role into JavaScript and back: append takes
    // plain maps, the role gives a LocationsModel pointer, and the engine must wrap that pointer
    // as an object.
    void candidateListsReachQmlAsValues()
    {
        SuggestLocationsModel model;
        model.append(1, "Pickup", {}, { QVariantMap { { "id", 4 } } });
        const QVariant value = model.index(0, 0).data(SuggestLocationsModel::SuggestedLocationsModelRole);
        // The variant must carry the exact pointer type, since the engine decides from the meta
        // type how to convert the value.
        QCOMPARE(value.metaType(), QMetaType::fromType<LocationsModel *>());
        QQmlEngine engine;
        QJSValue list = engine.toScriptValue(value);
        QVERIFY(list.isQObject());
        // An objectName that was never set reads as an empty string, whereas a property missing
        // from the wrapper would read as "undefined". This shows that properties are reachable
        // through the wrapper.
        QCOMPARE(list.property("objectName").toString(), QString());
        QVERIFY(qobject_cast<LocationsModel *>(list.toQObject()));
    }

    // The name is known to QML but cannot be created, and the message has to point to the table
    // catalogue as the place such models come from.
    void serviceTablesAreNamedNotMade()
    {
        QQmlEngine engine;
        QString error;
        auto object
            = createQmlObject(engine, "import QtQml\nimport ferrow.models\nHttpTableListModel {}\n", &error);
        QVERIFY(!object);
        QVERIFY2(error.contains("table catalogue"), qPrintable(error));
    }

    void recordFrameTypesAndEnums()
    {
        QQmlEngine engine;
        QString error;
        // One document holds all these types, so a single one that cannot be created fails the
        // whole test. QtQuick is not imported, so IntValidator and DoubleValidator have to come
        // from the program's own modules.
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.models\nimport ferrow.enums\nimport ferrow.validators\n"
            "QtObject {\n"
            "  property EditModel record: EditModel {}\n"
            "  property TabPanelModel tabs: TabPanelModel { TabPanelElement { text: \"General\" }"
            " TabPanelElement { text: \"Files\"; counter: 3 } }\n"
            "  property EditFieldsModel fields: EditFieldsModel {}\n"
            "  property EditTabsModel tabSettings: EditTabsModel {}\n"
            "  property int update: QBEnabled.QBUpdate\n"
            "  property int unlink: EditModel.QBUnlink\n"
            "  property int date: DateTimeValidator.Date\n"
            "  property int positive: MoneyValidator.UnsignedPositive\n"
            "  property list<QtObject> validators: [IntValidator {}, DoubleValidator {}, SsnValidator {},"
            " MoneyValidator {}, DateTimeValidator {}, EmailValidator {}, PasswordValidator {}]\n"
            "}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        QVERIFY(object->property("record").value<QObject *>());
        auto *tabs = qobject_cast<QAbstractItemModel *>(object->property("tabs").value<QObject *>());
        QVERIFY(tabs);
        QCOMPARE(tabs->rowCount(), 2);
        // Row 1 is the second element, "Files", whose counter was set to 3. The role is given as a
        // number, Qt::UserRole + 5, so reordering the model's roles breaks this line.
        QCOMPARE(tabs->data(tabs->index(1, 0), Qt::UserRole + 5).toInt(), 3);
        QCOMPARE(object->property("update").toInt(), 2);
        QCOMPARE(object->property("unlink").toInt(), 1);
        QCOMPARE(object->property("date").toInt(), 0);
        QCOMPARE(object->property("positive").toInt(), 2);

        // The credentials validator is for C++ only.
        auto refused = createQmlObject(
            engine, "import QtQml\nimport ferrow.validators\nCredentialsValidator {}\n", &error);
        QVERIFY(!refused);
    }

    void driverRecordAndItsEnumerations()
    {
        QQmlEngine engine;
        QString error;
        // Bindings are evaluated before Component.onCompleted runs, so the pay method assigned
        // there reaches guaranteedChosen only through the change signal of payMethod.
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.models\nimport ferrow.enums\n"
            "DriverModel {\n"
            "  property int guaranteed: Driver.PayMethod.GuaranteedMiles\n"
            "  property int perGallon: Driver.FuelDiscountTypes.PerGallon\n"
            "  property int lease: Driver.Lease\n"
            "  property int methods: payMethodModel.rowCount()\n"
            "  property bool tables: chargesModel !== null && inventoryModel !== null && eldLogModel !== "
            "null\n"
            "  property bool guaranteedChosen: payMethod === Driver.PayMethod.GuaranteedMiles\n"
            "  Component.onCompleted: payMethod = Driver.PayMethod.GuaranteedMiles\n"
            "}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("guaranteed").toInt(), 6);
        QCOMPARE(object->property("perGallon").toInt(), 4);
        QCOMPARE(object->property("lease").toInt(), 3);
        // This is the number of rows in the pay method list. That it equals the value of
        // GuaranteedMiles, also 6, has no meaning.
        QCOMPARE(object->property("methods").toInt(), 6);
        QVERIFY(object->property("tables").toBool());
        QVERIFY(object->property("guaranteedChosen").toBool());

        // Driver gives QML its enumerations, as read above, but no object can be made of it.
        auto refused = createQmlObject(engine, "import QtQml\nimport ferrow.enums\nDriver {}\n", &error);
        QVERIFY(!refused);
        QVERIFY2(error.contains("only enums"), qPrintable(error));
    }

    // Enumerations that share key names are reached through their own
    // enumeration; each name means one value, whatever type QML saw first.
    void sharedKeysNameTheirEnumeration_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("value");
        // The first two rows show the clash: TONU directly under Order is the status, 8, while the
        // history action of the same name is 15 and needs its enumeration's name in front.
        QTest::newRow("order status TONU") << "Order.TONU" << 8;
        QTest::newRow("history action TONU") << "Order.HistoryAction.TONU" << 15;
        QTest::newRow("order model status") << "OrderModel.TONU" << 8;
        QTest::newRow("order model history action") << "OrderModel.HistoryAction.TONU" << 15;
        QTest::newRow("order stop status") << "OrderStop.InProgress" << 0;
        QTest::newRow("driver type None") << "Driver.None" << 0;
        QTest::newRow("pay method None") << "Driver.PayMethod.None" << 0;
        QTest::newRow("deduct Owner") << "Driver.Deduct.Owner" << 2;
        // None is 1 here but 0 in the two None rows above, so a lookup that ended in the wrong
        // enumeration would show.
        QTest::newRow("fuel discount None") << "Driver.FuelDiscountTypes.None" << 1;
        QTest::newRow("driver model pay method") << "DriverModel.PayMethod.GuaranteedMiles" << 6;
        QTest::newRow("account class Expense") << "QBTypes.AccountClass.Expense" << 3;
        QTest::newRow("account type Expense") << "QBTypes.AccountType.Expense" << 1;
    }
    // Runs once for each data row with a new engine. The expression is pasted into the document's
    // source, so the QML engine itself resolves the name.
    void sharedKeysNameTheirEnumeration()
    {
        QFETCH(QString, expression);
        QFETCH(int, value);
        QQmlEngine engine;
        QString error;
        // The types whose properties carry the order's enumerations are
        // used first: they must not bring those keys in under their own name.
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.models\nimport ferrow.enums\nQtObject {\n"
            "  property int stop: OrderStop.Stop\n"
            "  property int value: "
                + expression.toUtf8() + "\n}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("value").toInt(), value);
    }

    void staffUserRecordAndItsTables()
    {
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.models\nimport ferrow.enums\n"
            "UserModel {\n"
            "  property int coordinator: User.Dispatcher\n"
            "  property int types: userType.rowCount()\n"
            "  property int methods: loadModel.rowCount()\n"
            "  property int genders: genderModel.rowCount()\n"
            "  property bool tables: chargesModel !== null && recurringChargesModel !== null"
            " && settlementsModel !== null\n"
            "}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("coordinator").toInt(), 1);
        QCOMPARE(object->property("types").toInt(), 9);
        QCOMPARE(object->property("methods").toInt(), 6);
        QCOMPARE(object->property("genders").toInt(), 3);
        QVERIFY(object->property("tables").toBool());
        // The document never sets this limit, so 1000 is the value a new record starts with.
        QCOMPARE(object->property("expressCodesLimit").toDouble(), 1000.0);

        auto refused = createQmlObject(
            engine, "import QtQml\nimport ferrow.models\nUserSettlementsListModel {}\n", &error);
        QVERIFY(!refused);
        QVERIFY2(error.contains("come with its record"), qPrintable(error));
    }

    void recordTables()
    {
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.models\n"
            "QtObject {\n"
            "  property int work: LogOrderType.WorkOrder\n"
            "  property int stock: LogOrderType.StockOrder\n"
            "}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("work").toInt(), 1);
        QCOMPARE(object->property("stock").toInt(), 2);
        // Pairs a type's name with a fragment of its refusal. The fragments differ, so although
        // both passes share one error string, a message left from the first cannot satisfy the
        // second.
        const QList<QPair<QString, QString>> owned { { "LogTableModel", "comes with its part" },
            { "TrailerPoolTableModel", "comes with its location" } };
        for (const auto &[type, reason] : owned) {
            auto refused = createQmlObject(engine,
                QStringLiteral("import QtQml\nimport ferrow.models\n%1 {}\n").arg(type).toUtf8(), &error);
            QVERIFY2(!refused, qPrintable(type));
            QVERIFY2(error.contains(reason), qPrintable(error));
        }
    }

    void attachmentTypes()
    {
        QQmlEngine engine;
        QString error;
        // The four model types are declared as properties without a value. This shows that their
        // names are known to QML, so their refusal below is not due to a missing name.
        auto object = createQmlObject(engine,
            "import QtQml\nimport ferrow.models\nimport ferrow.controllers\nimport ferrow.enums\n"
            "QtObject {\n"
            "  property FilesViewerController viewer: FilesViewerController { path: \"trucks/1/files\" }\n"
            "  property FilesListHttpModel files\n"
            "  property PhotosHttpModel photos\n"
            "  property CommentsListHttpModel comments\n"
            "  property BaseFileModel file\n"
            "  property int only: ModelTypes.OnlyPhoto\n"
            "  property int withComment: ModelTypes.PhotoWithComment\n"
            "  property int photoRole: ModelTypes.PhotoRole\n"
            "}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("viewer").value<QObject *>()->property("path").toString(),
            QStringLiteral("trucks/1/files"));
        QCOMPARE(object->property("only").toInt(), 0);
        QCOMPARE(object->property("withComment").toInt(), 1);
        // 259 is Qt::UserRole, 256, plus 3. QML code that reads the role through this enumerator
        // depends on the number matching the model's role.
        QCOMPARE(object->property("photoRole").toInt(), 259);

        // Only the refusal itself is checked for these types, not its wording. The name is passed
        // as the failure message to tell which pass went wrong.
        for (const char *made : { "FilesListHttpModel", "OrderFilesListHttpModel", "PhotosHttpModel",
                 "VehicleInspectionPhotosModel", "CommentsListHttpModel", "DriverCommentsListModel",
                 "CommentModel", "BaseFileModel" }) {
            auto refused = createQmlObject(engine,
                QStringLiteral("import QtQml\nimport ferrow.models\n%1 {}\n")
                    .arg(QLatin1String(made))
                    .toUtf8(),
                &error);
            QVERIFY2(!refused, made);
        }
        auto enums = createQmlObject(engine, "import QtQml\nimport ferrow.enums\nModelTypes {}\n", &error);
        QVERIFY(!enums);
        QVERIFY2(error.contains("Error: only enums"), qPrintable(error));
    }
};

// Makes the application object first and then runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestQmlRegistrations)
#include "tst_qmlregistrations.moc"
