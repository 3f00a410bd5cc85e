/*
 * Holds a service's name, description and price between the page and the service. The setters emit
 * dataChanged only on a real change; loading fills the fields from recordValues, and saving sends
 * all three.
 */
#include "ServicesModel.h"

#include "models/edit/QBRecordProcessor.h"
#include "models/edit/RecordReply.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

ServicesModel::ServicesModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/ServicesPage.qml"), parent)
{
    qbProcessor = QBRecordProcessor::makeFor(staticMetaObject, this);
    setQbEnabled(true);
}

void ServicesModel::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT dataChanged();
}

void ServicesModel::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    Q_EMIT dataChanged();
}

void ServicesModel::setPrice(double price)
{
    if (m_price == price)
        return;
    m_price = price;
    Q_EMIT dataChanged();
}

void ServicesModel::loadExisting()
{
    // The callback writes the fields directly, past the setters, so it emits no dataChanged of its
    // own for each field. A missing price reads as 0.
    readRecord(HttpPath::of(QStringLiteral("services"), itemId()), [this] {
        m_name = recordValues.value(QStringLiteral("name")).toString();
        m_description = recordValues.value(QStringLiteral("description")).toString();
        m_price = recordValues.value(QStringLiteral("price")).toDouble();
    });
}

void ServicesModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("name"), m_name);
    params.insert(QStringLiteral("price"), m_price);
    params.insert(QStringLiteral("description"), m_description);
    // A new entry goes to the collection path, a stored one to the path with its id.
    writeRecord(isNew() ? QStringLiteral("services")
                        : HttpPath::of(QStringLiteral("services"), itemId()),
        params);
}

#include "moc_ServicesModel.cpp"
