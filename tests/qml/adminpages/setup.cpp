#include "common/RecordFixture.h"
#include "common/RecordTestSetup.h"
#include "common/SessionFixture.h"
#include "models/users/UserModel.h"
#include "tools/rights/RightsChecker.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// AdminFixture: the record fixture, and the signed-in user made the
// service's own staff (user id 0), as the service operator's sign-in makes it;
// the signed-in user's rights narrowed for a test.
class AdminPagesFixture : public RecordFixture
{
    Q_OBJECT

public:
    using RecordFixture::RecordFixture;

    Q_INVOKABLE void actAsServiceUser() const { RightsChecker::getInstance()->setUserId(0); }
    // The signed-in user as a Custom User holding exactly these rights, or
    // (with no rights given) an Administrator again.
    Q_INVOKABLE void useRights(const QVariantList &rights) const
    {
        RightsChecker *checker = RightsChecker::getInstance();
        if (rights.isEmpty()) {
            checker->setUserType(UserModel::Administrator);
            checker->setUserRights(QString());
            return;
        }
        QList<RightsChecker::Right> held;
        for (const QVariant &right : rights)
            held.append(RightsChecker::Right(right.toInt()));
        checker->setUserType(UserModel::None);
        checker->setUserRights(RightsChecker::rightsToHexString(held));
    }
};

class Setup : public RecordTestSetup
{
    Q_OBJECT

public:
    Setup()
        : RecordTestSetup("AdminFixture", [](SessionFixture &session) {
            return std::make_unique<AdminPagesFixture>(session, QStringLiteral("AP"));
        })
    { }
};

QUICK_TEST_MAIN_WITH_SETUP(adminpages, Setup)
#include "setup.moc"
