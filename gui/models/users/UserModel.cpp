#include "UserModel.h"

#include "UserTypeRights.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>

UserModel::UserModel(QObject *parent)
    : QObject(parent)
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
    switch (type) {
    case None:
        return QCoreApplication::translate("UserModel", "Custom User");
    case Dispatcher:
        return QCoreApplication::translate("UserModel", "Coordinator");
    case Safety:
        return QCoreApplication::translate("UserModel", "Safety");
    case Accounting:
        return QCoreApplication::translate("UserModel", "Accounting");
    case Administrator:
        return QCoreApplication::translate("UserModel", "Administrator");
    case Trial:
        return QCoreApplication::translate("UserModel", "Trial");
    case ShopUser:
        return QCoreApplication::translate("UserModel", "Shop User");
    case Manager:
        return QCoreApplication::translate("UserModel", "Manager");
    case DataEntry:
        return QCoreApplication::translate("UserModel", "Data Entry");
    }
    return {};
}

void UserModel::fillUserTypeRigths(UserModel::Type type)
{
    // An Administrator passes every check and holds no rights string.
    QString rights;
    if (type != Administrator)
        rights = RightsChecker::getInstance()->rightsToHexString(UserTypeRights::defaultRights(type));
    setRightLabel(rights);
}
