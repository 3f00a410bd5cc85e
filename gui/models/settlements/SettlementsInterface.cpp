#include "SettlementsInterface.h"

#include "models/orders/OrderFileModel.h"

#include <QUrlQuery>

SettlementsInterface::SettlementsInterface(QObject *parent)
    : TableModel(parent)
{
    connect(this, &SettlementsInterface::selected, this, [this] { setRefreshEnabled(true); });
}

void SettlementsInterface::incProgressValue()
{
    ++m_progressValue;
    Q_EMIT progressValueChanged();
    if (m_progressValue == m_progressMaximum)
        Q_EMIT selected();
}

void SettlementsInterface::setProgressValue(int value)
{
    if (m_progressValue == value)
        return;
    m_progressValue = value;
    Q_EMIT progressValueChanged();
}

void SettlementsInterface::settleProgress(int value)
{
    if (m_progressValue == value)
        return;
    m_progressValue = value;
    Q_EMIT progressValueChanged();
    if (m_progressValue == m_progressMaximum)
        Q_EMIT selected();
}

void SettlementsInterface::setProgressMaximum(int maximum)
{
    if (m_progressMaximum == maximum)
        return;
    m_progressMaximum = maximum;
    Q_EMIT progressMaximumChanged();
}

void SettlementsInterface::setRefreshEnabled(bool enabled)
{
    if (m_refreshEnabled == enabled)
        return;
    m_refreshEnabled = enabled;
    Q_EMIT refreshEnabledChanged();
}

void SettlementsInterface::initModel(const QString &)
{
    setProgressValue(0);
}

QString SettlementsInterface::getPayeeId(const QString &id)
{
    return id.size() > 3 ? id : id.rightJustified(4, QLatin1Char('0'));
}

QString SettlementsInterface::getOrderFilesNames(const QList<QString> &types)
{
    QStringList names;
    for (const QString &type : types) {
        if (type.isEmpty())
            continue;
        bool ok = false;
        const int value = type.toInt(&ok);
        names.append(OrderFileModel::getTypeName(OrderFileModel::Type(ok ? value : 0)));
    }
    return names.join(QStringLiteral(", "));
}

QString SettlementsInterface::settlementsProcessUrl(const DB::ForeignKey &jobId, bool sendImmediately)
{
    QUrlQuery query;
    if (jobId.isValid())
        query.addQueryItem(QStringLiteral("jobId"), jobId.toString());
    query.addQueryItem(
        QStringLiteral("sendImmediately"), sendImmediately ? QStringLiteral("1") : QStringLiteral("0"));
    return QStringLiteral("settlements?") + query.toString();
}

#include "moc_SettlementsInterface.cpp"
