#pragma once

#include "UserRightsTreeModel.h"
#include "models/edit/EditModel.h"

#include <QObject>
#include <QProperty>
#include <QString>

// A staff user: the account type, the rights string of the user's rights and
// the rights tree that edits them. Choosing an account type replaces the
// rights with the type's defaults; the tree follows every new rights string.
class UserModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(UserRightsTreeModel *userRightsModel READ userRightsModel CONSTANT)
    Q_PROPERTY(UserModel::Type accountType READ accountType WRITE setAccountType NOTIFY accountTypeChanged
            BINDABLE bindableAccountType)
    Q_PROPERTY(QString rightLabel READ rightLabel WRITE setRightLabel NOTIFY rightLabelChanged BINDABLE
            bindableRightLabel)

public:
    // The account type of a user; travels to and from the service as its key.
    enum Type {
        None = 0,
        Dispatcher = 1,
        Safety = 2,
        Accounting = 3,
        Administrator = 4,
        Trial = 5,
        ShopUser = 6,
        Manager = 7,
        DataEntry = 8,
    };
    Q_ENUM(Type)

    explicit UserModel(QObject *parent = nullptr);
    ~UserModel() override;

    // The display name of an account type; empty for a value that names none.
    static QString getAccountTypeName(UserModel::Type type);

    UserRightsTreeModel *userRightsModel() const { return m_userRightsModel; }

    Type accountType() const { return m_accountType; }
    void setAccountType(Type type) { m_accountType = type; }
    QBindable<Type> bindableAccountType() { return &m_accountType; }

    QString rightLabel() const { return m_rightLabel; }
    void setRightLabel(const QString &rights) { m_rightLabel = rights; }
    QBindable<QString> bindableRightLabel() { return &m_rightLabel; }

    // Puts the default rights of the type into rightLabel.
    void fillUserTypeRigths(UserModel::Type type);

Q_SIGNALS:
    void accountTypeChanged();
    void rightLabelChanged();

private:
    UserRightsTreeModel *m_userRightsModel = nullptr;

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(UserModel, Type, m_accountType, None, &UserModel::accountTypeChanged)
    Q_OBJECT_BINDABLE_PROPERTY(UserModel, QString, m_rightLabel, &UserModel::rightLabelChanged)

    QPropertyNotifier m_accountTypeObserver;
    QPropertyNotifier m_rightLabelObserver;
};
