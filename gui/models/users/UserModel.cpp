#include "UserModel.h"

#include "UserTypeRights.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>

UserModel::UserModel(QObject *parent)
    : EditModel(parent)
    , m_userRightsModel(new UserRightsTreeModel(this))
{
    m_userRightsModel->fillRightsTree(m_rightLabel.value());

    // Observers run when the value has changed, before the change signal.
    m_accountTypeObserver = m_accountType.addNotifier([this] { fillUserTypeRigths(m_accountType.value()); });
    m_rightLabelObserver
        = m_rightLabel.addNotifier([this] { m_userRightsModel->fillRightsTree(m_rightLabel.value()); });
}

UserModel::~UserModel() = default;

QString UserModel::getAccountTypeName(UserModel::Type type)
{
    // Indexed by the value of the type.
    static constexpr const char *names[] = {
        QT_TRANSLATE_NOOP("UserModel", "Custom User"),
        QT_TRANSLATE_NOOP("UserModel", "Coordinator"),
        QT_TRANSLATE_NOOP("UserModel", "Safety"),
        QT_TRANSLATE_NOOP("UserModel", "Accounting"),
        QT_TRANSLATE_NOOP("UserModel", "Administrator"),
        QT_TRANSLATE_NOOP("UserModel", "Trial"),
        QT_TRANSLATE_NOOP("UserModel", "Shop User"),
        QT_TRANSLATE_NOOP("UserModel", "Manager"),
        QT_TRANSLATE_NOOP("UserModel", "Data Entry"),
    };
    if (type < 0 || type >= int(std::size(names)))
        return {};
    return QCoreApplication::translate("UserModel", names[type]);
}

void UserModel::fillUserTypeRigths(UserModel::Type type)
{
    // An Administrator passes every check and holds no rights string.
    QString rights;
    if (type != Administrator)
        rights = RightsChecker::getInstance()->rightsToHexString(UserTypeRights::defaultRights(type));
    setRightLabel(rights);
}
