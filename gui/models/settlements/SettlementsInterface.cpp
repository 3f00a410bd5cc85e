/*
 * Tracks how far the load of one payee's settlement has come, and words the request path and the
 * message that go with posting it. Answers move the progress through incProgressValue() or
 * settleProgress(); when it equals the maximum, selected() goes out and refreshing is enabled
 * again. initModel() takes the progress back to 0 for the next load, and the maximum must be set
 * before the last answer counts. After a post, reportPosted() has postedMessage() build the text
 * and emits it as posted().
 */
#include "SettlementsInterface.h"

#include "SettlementsItemsListModel.h"

#include "models/orders/OrderFileModel.h"
#include "tools/converters/MoneyConverter.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QUrlQuery>

SettlementsInterface::SettlementsInterface(QObject *parent)
    : TableModel(parent)
{
    connect(this, &SettlementsInterface::selected, this, [this] { setRefreshEnabled(true); });
}

// The test is for equality, so with a maximum of 3 the third answer emits selected() and a fourth
// does not. The progress signal goes first, so listeners see the full count before selected() sets
// off further work.
void SettlementsInterface::incProgressValue()
{
    ++m_progressValue;
    Q_EMIT progressValueChanged();
    if (m_progressValue == m_progressMaximum)
        Q_EMIT selected();
}

// Unlike the two counting methods this does not emit selected(), even at the maximum, so a reset
// to 0 cannot pass for a completed load while the maximum is still 0.
void SettlementsInterface::setProgressValue(int value)
{
    if (m_progressValue == value)
        return;
    m_progressValue = value;
    Q_EMIT progressValueChanged();
}

// The value may fall as well as rise: with a maximum of 5, going from 5 to 4 and back to 5 emits
// selected() a second time, while setting 5 twice in a row emits nothing.
void SettlementsInterface::settleProgress(int value)
{
    if (m_progressValue == value)
        return;
    m_progressValue = value;
    Q_EMIT progressValueChanged();
    if (m_progressValue == m_progressMaximum)
        Q_EMIT selected();
}

// A maximum lowered to the progress already reached does not emit selected(); only a change of the
// progress does.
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
        // A type that is not a number is looked up as type 0 instead of being dropped; only empty
        // entries are skipped.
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

QString SettlementsInterface::postedMessage(const QVariantMap &answer, const QString &payee)
{
    // A nested object may come flattened by the parser ("pairedSettlement.id").
    const auto member = [&answer](const QString &object, const QString &key) {
        const QVariant flat = answer.value(object + QLatin1Char('.') + key);
        return flat.isValid() ? flat : answer.value(object).toMap().value(key);
    };
    const QString id = answer.value(QStringLiteral("id")).toString();
    const double total = answer.value(QStringLiteral("total")).toDouble();
    QString message = tr("Settlement %1 for %2 was posted: total %3.")
                          .arg(id, payee, MoneyConverter::money2String(total));
    const QString paired = member(QStringLiteral("pairedSettlement"), QStringLiteral("id")).toString();
    const double pairedTotal = member(QStringLiteral("pairedSettlement"), QStringLiteral("total")).toDouble();
    // A missing id reads as an empty string, and "0" also means that no owner's settlement was
    // paired.
    if (!paired.isEmpty() && paired != QLatin1String("0"))
        message += QLatin1Char(' ')
            + tr("The owner's settlement %1: total %2.")
                  .arg(paired, MoneyConverter::money2String(pairedTotal));
    // A charge id that is absent converts to 0, so only a charge really stored adds the sentence.
    // The total is negated for display: -50 reads as a deduction of 50.
    const auto carried = [](const QVariant &charge) { return charge.toLongLong() > 0; };
    if (carried(answer.value(QStringLiteral("negativeDriverChargeId")))
        || carried(answer.value(QStringLiteral("negativeCarrierChargeId")))
        || carried(answer.value(QStringLiteral("negativeUserChargeId"))))
        message += QLatin1Char(' ')
            + tr("Its negative total is carried to the next settlement as a deduction of %1.")
                  .arg(MoneyConverter::money2String(-total));
    if (carried(member(QStringLiteral("pairedSettlement"), QStringLiteral("negativeDriverChargeId"))))
        message += QLatin1Char(' ')
            + tr("The owner's negative total is carried to the owner's next settlement as a deduction of %1.")
                  .arg(MoneyConverter::money2String(-pairedTotal));
    // A statement the service could not mail (no address known) says so.
    for (const QString &unsent : { answer.value(QStringLiteral("notMailed")).toString(),
             member(QStringLiteral("pairedSettlement"), QStringLiteral("notMailed")).toString() })
        if (!unsent.isEmpty())
            message += QLatin1Char(' ') + unsent;
    return message;
}

void SettlementsInterface::reportPosted(
    const HttpResult &result, const QString &payeeId, const QString &fallback)
{
    // The payee's name comes from the list this model is a child of; under another parent, or for
    // a payee no longer listed, the fallback is used.
    const auto *list = qobject_cast<const SettlementsItemsListModel *>(parent());
    const QString name = list ? list->nameOf(payeeId) : QString();
    Q_EMIT posted(postedMessage(
        result.parser ? result.parser->first() : QVariantMap(), name.isEmpty() ? fallback : name));
}

#include "moc_SettlementsInterface.cpp"
