/*
 * Creates the sign-in models from a piece of QML, the way a page does, and checks from C++ what
 * the property bindings delivered. initTestCase() has to register the types and set a default
 * credential store first, because QML constructs a LoginModel without arguments and cannot hand it
 * one.
 */
#include "application/Application.h"
#include "common/MemoryCredentialStore.h"
#include "common/QmlObject.h"
#include "common/TestEnvironment.h"
#include "models/login/LoginModel.h"
#include "models/login/ResetPasswordModel.h"
#include "models/login/TenantsFilterModel.h"
#include "models/login/TenantsListModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QTest>

#include <memory>

// What the sign-in pages see: the creatable models, the step holder, and a
// company list that reaches the search filter when the choice is asked for.
class TestLoginQml : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> env;

private Q_SLOTS:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        QCoreApplication::setApplicationName(QStringLiteral("Ferrow One"));
        LoginModel::setDefaultCredentialStore(std::make_shared<MemoryCredentialStore>());
        Application::registerQmlTypes();
    }

    // The default store belongs to the class, not to one model, so it would otherwise stay set
    // after the tests.
    void cleanupTestCase() { LoginModel::setDefaultCredentialStore(nullptr); }

    void pagesMakeTheirModels()
    {
        QQmlEngine engine;
        auto root = createQmlObject(engine,
            "import QtQml\nimport ferrow.signin\nimport ferrow.enums\nQtObject {\n"
            "  property LoginModel login: LoginModel { email: \"dispatch@example.com\" }\n"
            "  property ResetPasswordModel reset: ResetPasswordModel { step: Step.CreateNewPassword }\n"
            "  property TenantsFilterModel filter: TenantsFilterModel {\n"
            "    model: login.tenantsModel; searchText: \"canyon\" }\n"
            "  property int finish: Step.Finish\n"
            "}\n");
        QVERIFY(root);
        auto *login = root->property("login").value<LoginModel *>();
        auto *reset = root->property("reset").value<ResetPasswordModel *>();
        auto *filter = root->property("filter").value<TenantsFilterModel *>();
        QVERIFY(login && reset && filter);
        QCOMPARE(login->getEmail(), QStringLiteral("dispatch@example.com"));
        QCOMPARE(reset->getStep(), uint(ResetPasswordModel::CreateNewPassword));
        QCOMPARE(root->property("finish").toInt(), int(ResetPasswordModel::Finish));
        // The binding to login.tenantsModel has run, but the login has no list yet; a filter
        // without a source model must be accepted.
        QVERIFY(!filter->model());

        // Announced by tenantSelectionRequired: the filter's binding reads
        // the new list.
        auto *tenants = new TenantsListModel(login);
        // The login is the parent and thus deletes the list. Two companies go in.
        tenants->fillTenants(QJsonDocument::fromJson(R"([{"id": "northwind", "name": "Northwind"},
            {"id": "bluecanyon", "name": "Blue Canyon"}])")
                                 .array());
        login->setTenantsModel(tenants);
        QCOMPARE(filter->model(), tenants);
        // The search text "canyon" fits Blue Canyon but not Northwind, which leaves one of the two
        // rows and shows that case is ignored for the name.
        QCOMPARE(filter->rowCount(), 1);
    }
};

QTEST_MAIN(TestLoginQml)
#include "tst_loginqml.moc"
