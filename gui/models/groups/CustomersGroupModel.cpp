/*
 * Binds the shared group editing to the "customer-groups" resource and its own page.
 */
#include "CustomersGroupModel.h"

CustomersGroupModel::CustomersGroupModel(QObject *parent)
    : GroupEditModel(QStringLiteral("customer-groups"),
        QStringLiteral("qrc:///qml/pages/edit/CustomerGroupPage.qml"), parent)
{ }

#include "moc_CustomersGroupModel.cpp"
