/*
 * Supplies the trailer-specific parts of an inspection: the list of types offered, their shown
 * names and keys, and the service hours.
 */
#include "TrailerInspectionModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"

TrailerInspectionModel::TrailerInspectionModel(QObject *parent)
    : FleetInspectionModel(
        QStringLiteral("qrc:///qml/pages/edit/TrailerInspectionPage.qml"), "trailers", parent)
{
    // RUPMS is left out here on purpose of the list: setTrailerType appends it, behind the others,
    // once the trailer is known to be of type "R".
    for (const Type type : { Type::None, Type::AI, Type::PMI, Type::QI, Type::OnTheRoad })
        types()->addItem(getTypeName(type), int(type));
}

QString TrailerInspectionModel::getTypeName(const TrailerInspectionModel::Type &type)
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
    case Type::RUPMS:
        return tr("Reefer Unit PM Service");
    case Type::OnTheRoad:
        return tr("On the Road Inspection");
    }
    // Reached for a number cast to Type that matches no enumerator; there is no default case.
    return QString();
}

void TrailerInspectionModel::setTrailerType(const QString &type)
{
    if (type == QLatin1String("R"))
        types()->addItem(getTypeName(Type::RUPMS), int(Type::RUPMS));
}

void TrailerInspectionModel::setServiceHours(int value)
{
    if (m_serviceHours == value)
        return;
    m_serviceHours = value;
    Q_EMIT dataChanged();
}

QString TrailerInspectionModel::typeKey(int value) const
{
    // The key is the enumerator's own name: 2 gives "PMI", and a number without an enumerator,
    // such as 9, gives an empty string. Renaming an enumerator therefore changes the text returned
    // here.
    const char *key = QMetaEnum::fromType<Type>().valueToKey(value);
    return key ? QString::fromLatin1(key) : QString();
}

int TrailerInspectionModel::typeFromKey(const QString &key) const
{
    return int(enumFromKey<Type>(key));
}

#include "moc_TrailerInspectionModel.cpp"
