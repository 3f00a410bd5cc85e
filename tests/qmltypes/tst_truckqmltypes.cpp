/*
 * Fills a reassignment list from JSON in C++, hands it to a QML document and checks both
 * directions: an Instantiator reads its roles by name, and a QML function unticks a box that C++
 * then sees as unticked. It also checks two enumerator values and that QML cannot create the list
 * itself.
 */
#include "application/Application.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "models/fleet/ReassignmentModel.h"

#include <QJsonDocument>
#include <QQmlEngine>
#include <QTest>

#include <memory>

// What the truck page sees of the reassignment list: its kinds, its roles
// through a view, and that only the truck record makes it.
class TestTruckQmlTypes : public QObject
{
    Q_OBJECT

private:
    // Kept as a member so that it outlives initTestCase and covers the test that follows.
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        Application::registerQmlTypes();
    }

    void reassignmentList()
    {
        // Declared before the engine and the object, so it is destroyed after both and the QML
        // side never refers to a list that is gone.
        ReassignmentModel list;
        // The box has no "checked" entry, yet it is read as checked further down, so a box starts
        // ticked. Its reassignment, 2, is the value of ReassignmentModel.Trailer.
        list.setItems(QJsonDocument::fromJson(R"([{"title":"Trailer","description":"On truck 102",
            "checkmarks":[{"title":"Move it","reassignment":2}]}])")
                          .array());
        QQmlEngine engine;
        QString error;
        auto object = createQmlObject(engine,
            "import QtQml\nimport QtQml.Models\nimport ferrow.models\nQtObject {\n"
            "  property ReassignmentModel list: null\n"
            "  property int trailer: ReassignmentModel.Trailer\n"
            "  property int transponder: ReassignmentModel.Transponder\n"
            "  property Instantiator rows: Instantiator {\n"
            "    model: list\n"
            "    delegate: QtObject {\n"
            "      readonly property string heading: title + ': ' + description\n"
            "      readonly property var boxes: checkmarks\n"
            "    }\n"
            "  }\n"
            "  function tick(checked) { list.setChecked(0, 0, checked) }\n"
            "}\n",
            &error);
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("trailer").toInt(), 2);
        QCOMPARE(object->property("transponder").toInt(), 4);
        // Until this point the property is null and the Instantiator has no model. Setting it
        // re-evaluates the model binding.
        object->setProperty("list", QVariant::fromValue(&list));
        auto *rows = object->property("rows").value<QObject *>();
        // Retries while events are processed, so the row need not exist at once.
        QTRY_COMPARE(rows->property("count").toInt(), 1);
        QObject *row = nullptr;
        QMetaObject::invokeMethod(rows, "objectAt", Q_RETURN_ARG(QObject *, row), Q_ARG(int, 0));
        QVERIFY(row);
        QCOMPARE(row->property("heading").toString(), "Trailer: On truck 102");
        QCOMPARE(row->property("boxes").toList().at(0).toMap().value("checked"), true);
        // Untyped parameters of a QML function are passed as QVariant, so the argument has to be
        // wrapped as one. The call unticks box 0 of row 0, the "Move it" box.
        QMetaObject::invokeMethod(object.get(), "tick", Q_ARG(QVariant, false));
        QVERIFY(!list.isChecked(ReassignmentModel::Trailer));

        auto refused
            = createQmlObject(engine, "import QtQml\nimport ferrow.models\nReassignmentModel {}\n", &error);
        QVERIFY(!refused);
    }
};

QTEST_MAIN(TestTruckQmlTypes)
#include "tst_truckqmltypes.moc"
