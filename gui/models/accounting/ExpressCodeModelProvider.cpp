// What depends on the code's provider: the stops of a Relay code's order,
// voiding and refreshing an EFS code, and the check of a new EFS code.

#include "ExpressCodeModel.h"

#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "models/providers/ExpressCodeProviderModel.h"
#include "tools/http/HttpPath.h"

#include <QUrl>
#include <QUrlQuery>

// Reloads the stops of the current order and then selects `storedStop`. The loaded flag is down
// while the answer is awaited and goes up after a failure too, leaving an empty list and the error
// text.
void ExpressCodeModel::refreshStops(const QString &storedStop)
{
    m_stopsModel->clear();
    setStopsModelLoaded(false);
    QUrl url(QStringLiteral("express-codes/order-stops"));
    url.setQuery(QUrlQuery { { QStringLiteral("orderId"), m_orderId.toString() } });
    // Kept by value to recognise a late answer: if order 12 was asked for and 15 is chosen
    // meanwhile, the answer for 12 is dropped and the flag stays down until that for 15.
    const QString order = m_orderId.toString();
    getQueued(this, url.toString(), [this, order, storedStop](const HttpResult &result) {
        // The stops of an order chosen before the current one come too late.
        if (order != m_orderId.toString())
            return;
        if (result.isSuccess()) {
            for (QVariantMap row = firstRowOf(result); !row.isEmpty(); row = result.parser->next())
                m_stopsModel->addItem(
                    row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("id")).toString());
        } else {
            m_errorText = result.errorText;
        }
        // Set after the rows are added, so that the stop's entry already exists when it is
        // selected.
        setStopId(storedStop);
        setStopsModelLoaded(true);
    });
}

// Voiding is disabled from sending until the reply, whichever way it ends. On success the model
// marks itself void and read-only without reloading the record.
void ExpressCodeModel::voidMoneyCode()
{
    // A code the service has not stored has nothing to void.
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    setVoidEnabled(false);
    auto *request = new HttpRequest(this);
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (result.isSuccess()) {
                m_isVoid = true;
                Q_EMIT dataChanged();
                setReadOnly(true);
                Q_EMIT message(tr("Express Code voided successfully!"), TextNormal);
            } else {
                m_errorText = result.errorText;
                Q_EMIT error(m_errorText, TextNormal);
            }
            setVoidEnabled(true);
        },
        Qt::QueuedConnection);
    request->post(HttpPath::format(u"express-codes/%1/void", itemId()));
}

// Works like voidMoneyCode(), but success reloads the whole record, since the reply itself is not
// read for new values.
void ExpressCodeModel::updateFromEFS()
{
    if (!DB::ForeignKey(itemId()).isValid())
        return;
    setUpdateEnabled(false);
    auto *request = new HttpRequest(this);
    request->setAutoDelete(true);
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (result.isSuccess()) {
                load(itemId());
            } else {
                m_errorText = result.errorText;
                Q_EMIT error(m_errorText, TextNormal);
            }
            setUpdateEnabled(true);
        },
        Qt::QueuedConnection);
    request->post(HttpPath::format(u"express-codes/%1/update", itemId()));
}

// Only warns: the code is already stored at this point. A missing "code" value counts as empty,
// and other kinds of provider pass without a message.
void ExpressCodeModel::checkIssuedCode(const QVariantMap &row)
{
    if (m_providerType == ExpressCodeProviderModel::EFS
        && row.value(QStringLiteral("code")).toString().isEmpty())
        Q_EMIT warning(
            tr("We could not fetch Code from EFS! Please use 'Update' button to refresh Express Code"),
            TextNormal);
}
