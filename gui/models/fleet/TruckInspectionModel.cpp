/*
 * Supplies the truck side of FleetInspectionModel: the inspection types with their names and keys,
 * and the odometer.
 */
#include "TruckInspectionModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"

TruckInspectionModel::TruckInspectionModel(QObject *parent)
    : FleetInspectionModel(QStringLiteral("qrc:///qml/pages/edit/TruckInspectionPage.qml"), "trucks", parent)
{
    // Counts through the enum, so its values must run without gaps from None to OnTheRoad. A type
    // added after OnTheRoad is offered only once this bound is moved.
    for (int value = 0; value <= int(Type::OnTheRoad); ++value)
        types()->addItem(getTypeName(Type(value)), value);
}

QString TruckInspectionModel::getTypeName(const TruckInspectionModel::Type &type)
{
    switch (type) {
    case Type::None:
        return QStringLiteral(" ");
    case Type::AI:
        return tr("Annual Inspection");
    case Type::PMI:
        return tr("Planned Maintenance Inspection");
    case Type::QI:
        return tr("Quarterly Inspection");
    case Type::TreadWear:
        return tr("Tread Wear Inspection");
    case Type::OnTheRoad:
        return tr("On the Road Inspection");
    }
    return QString();
}

void TruckInspectionModel::setOdometer(int value)
{
    if (m_odometer == value)
        return;
    m_odometer = value;
    Q_EMIT dataChanged();
}

QString TruckInspectionModel::typeKey(int value) const
{
    const char *key = QMetaEnum::fromType<Type>().valueToKey(value);
    // valueToKey() returns null for a number that matches no enumerator; the key is then empty.
    return key ? QString::fromLatin1(key) : QString();
}

int TruckInspectionModel::typeFromKey(const QString &key) const
{
    return int(enumFromKey<Type>(key));
}

#include "moc_TruckInspectionModel.cpp"
