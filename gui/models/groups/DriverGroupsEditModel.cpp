/*
 * Supplies the "driver-groups" path and page; loading and saving stay in GroupEditModel.
 */
#include "DriverGroupsEditModel.h"

DriverGroupsEditModel::DriverGroupsEditModel(QObject *parent)
    : GroupEditModel(
        QStringLiteral("driver-groups"), QStringLiteral("qrc:///qml/pages/edit/DriverGroupsPage.qml"), parent)
{ }

#include "moc_DriverGroupsEditModel.cpp"
