/*
 * Fills a ticked-choice list for one service line. Writing the id clears the list and sends a
 * request; the reply adds each row unticked, ticks the gathered values in one call and then emits
 * loadingFinished, or emits loadFailed on an error.
 */
#include "ServiceMechanicsComboboxModel.h"

#include "models/edit/RecordReply.h"

ServiceMechanicsComboboxModel::ServiceMechanicsComboboxModel(QObject *parent)
    : MultiComboBoxModel(parent)
{ }

void ServiceMechanicsComboboxModel::setWorkOrderServiceId(uint id)
{
    m_workOrderServiceId = id;
    Q_EMIT workOrderServiceIdChanged();
    clear();
    // The reply handler keeps its own number: after two quick writes, the answer to load 1 finds
    // m_load at 2 and is dropped.
    const int load = ++m_load;
    HttpRequest *request = newRecordRequest();
    connect(request, &HttpRequest::finished, this, [this, load](const HttpResult &result) {
        if (load != m_load)
            return;
        if (!result.isSuccess()) {
            Q_EMIT loadFailed(result.errorText);
            return;
        }
        QList<QString> checked;
        if (result.parser)
            for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next()) {
                const QString value = row.value(QStringLiteral("id")).toString();
                add(row.value(QStringLiteral("name")).toString(), value, false);
                if (row.value(QStringLiteral("checked")).toBool())
                    checked.append(value);
            }
        setCheckedValues(checked);
        Q_EMIT loadingFinished();
    });
    // With id 0 the request goes out without the parameter.
    if (id != 0)
        request->setUrlQueryItems({ { QStringLiteral("workOrderServiceId"), QString::number(id) } });
    request->get(QStringLiteral("work-orders-service-mechanics/users"));
}

#include "moc_ServiceMechanicsComboboxModel.cpp"
