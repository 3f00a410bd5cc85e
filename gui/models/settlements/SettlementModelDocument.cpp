// The stored settlement's PDF: viewing, saving to a file, the e-mail form's
// recipient, message and attachments, the sent date and a sending the
// service runs later.

#include "SettlementModel.h"
#include "tools/files/FileWriter.h"

#include "tools/configuration/ConfigurationManager.h"
#include "tools/converters/DateHelper.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"
#include "tools/scheduling/ScheduledJobManager.h"
#include "tools/templates/DriverMessagesTransformer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSaveFile>

#include <memory>

namespace {

// Makes a request that deletes itself. Callers connect to finished first and send last, and do not
// keep the pointer afterwards.
HttpRequest *settlementModelDocumentNewRequest()
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    return request;
}

} // namespace

void SettlementModel::viewSettlement(const QString &fileName)
{
    // Viewing stays disabled while the PDF is on its way. The handler enables it again after an
    // error as well as after success, so a failed view can be retried.
    setViewEnabled(false);
    Q_EMIT fileLoadingStarted(fileName);
    HttpRequest *request = settlementModelDocumentNewRequest();
    connect(request, &HttpRequest::finished, this, [this, fileName](const HttpResult &result) {
        if (!result.errorText.isEmpty())
            Q_EMIT error(result.errorText, TextNormal);
        else
            Q_EMIT showFile(result.file.content, fileName);
        setViewEnabled(true);
    });
    request->getMedia(HttpPath::format(u"settlements/%1/file", itemId()), false);
}

void SettlementModel::downloadSettlement(const QString &fileName)
{
    HttpRequest *request = settlementModelDocumentNewRequest();
    connect(request, &HttpRequest::finished, this, [this, fileName](const HttpResult &result) {
        if (!result.errorText.isEmpty()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        // A reply can succeed and still carry no bytes; stopping here keeps an empty file from
        // being written under the chosen name.
        if (result.file.content.isEmpty()) {
            Q_EMIT error(tr("The settlement file is empty."), TextNormal);
            return;
        }
        // Written whole or not at all: nothing partial stays behind.
        if (!FileWriter::save(fileName, result.file.content))
            Q_EMIT error(tr("Could not write the file to selected directory!"), TextNormal);
    });
    request->getMedia(HttpPath::format(u"settlements/%1/file", itemId()), false);
}

void SettlementModel::loadEmail()
{
    HttpRequest *request = settlementModelDocumentNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this](const HttpResult &result) {
            if (!result.isSuccess()) {
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            const QVariantMap row = result.parser ? result.parser->first() : QVariantMap();
            // A settlement without a recipient is no error: nothing is added and the form keeps
            // its address field as it is.
            if (!row.isEmpty())
                Q_EMIT addEmail(row.value(QStringLiteral("email")).toString(),
                    row.value(QStringLiteral("name")).toString());
        },
        Qt::QueuedConnection);
    request->setUrlQueryItems({});
    request->get(HttpPath::format(u"settlements/%1/email", itemId()));
}

void SettlementModel::sendViaEmail()
{
    // Each call takes the next number, and handlers compare theirs with m_sendNumber to learn
    // whether a newer gathering has begun. The in-flight count is separate, because overtaken
    // gatherings still have requests to finish. After two quick calls the number is 2 and the
    // count 2; the count drops to 1 and then to 0, and only then is waitForFile cleared.
    const int send = ++m_sendNumber;
    ++m_sendsInFlight;
    setWaitForFile(true);
    // Let go when every request of this gathering has reported (or its
    // handler is gone); the last gathering in flight clears waitForFile.
    QPointer<SettlementModel> self(this);
    // A shared_ptr made from null with a deleter still runs that deleter when its last copy goes.
    // Every handler of the gathering captures a copy, so the early returns below need no clean-up
    // of their own. The QPointer covers copies that are released after the model is gone.
    auto token = std::shared_ptr<void>(nullptr, [self](void *) {
        if (self && --self->m_sendsInFlight == 0)
            self->setWaitForFile(false);
    });
    // The message is transformed for a driver only; for other payees the gathering goes straight
    // to the files.
    if (!m_driverId.isValid()) {
        gatherFiles(token, send);
        return;
    }
    auto *transformer = new DriverMessagesTransformer(m_driverId, DB::ForeignKey(itemId()), this);
    connect(
        transformer, &DriverMessagesTransformer::driverMessageTransformed, this,
        [this, transformer, token, send](const QString &message) {
            // Comes before the check on the number, so that an overtaken gathering also gives up
            // its transformer, which would otherwise live as long as the model.
            transformer->deleteLater();
            if (send != m_sendNumber)
                return;
            Q_EMIT addEmailMessage(message);
            gatherFiles(token, send);
        },
        Qt::QueuedConnection);
    transformer->transformDriverMessage();
}

// The current PDF first, then every listed file but the outdated PDFs. A
// gathering that a newer one overtook adds nothing more.
void SettlementModel::gatherFiles(const std::shared_ptr<void> &token, int send)
{
    // The id is copied into the handlers, so all paths and names of one gathering belong to the
    // settlement it started with, even if the model's id changes meanwhile.
    const QString id = itemId();
    const QString base = HttpPath::of(QStringLiteral("settlements"), id);
    // Compares at the moment it is called, not when the gathering starts, so each reply checks
    // again whether it is still wanted.
    const auto current = [this, send] { return send == m_sendNumber; };
    HttpRequest *head = settlementModelDocumentNewRequest();
    connect(head, &HttpRequest::finished, this, [this, token, current, base, id](const HttpResult &result) {
        if (!current())
            return;
        if (!result.errorText.isEmpty()) {
            Q_EMIT error(result.errorText, TextNormal);
            return;
        }
        // The HEAD request brings only the size, and the form gets a path instead of the content.
        // For settlement 42 this is "Settlement_42.pdf" at the settlement's "/file" path.
        Q_EMIT addUrl(QStringLiteral("Settlement_%1.pdf").arg(id), base + QStringLiteral("/file"),
            uint(result.file.size));
        HttpRequest *list = settlementModelDocumentNewRequest();
        connect(
            list, &HttpRequest::finished, this, [this, token, current, base, id](const HttpResult &files) {
                // A failed list is not reported: the current PDF has already been added and the
                // gathering ends with it alone.
                if (!current() || !files.isSuccess() || !files.parser)
                    return;
                // The closing underscore keeps other ids apart: for settlement 42,
                // "Settlement_42_outdated.pdf" matches the start, while
                // "Settlement_421_outdated.pdf" does not.
                const QString outdatedStart = QStringLiteral("Settlement_%1_").arg(id);
                // Starts one HEAD request per listed file without waiting for the previous one, so
                // the attachments are added in the order the replies arrive, not in list order.
                for (QVariantMap row = files.parser->first(); !row.isEmpty(); row = files.parser->next()) {
                    const QString path = base
                        + HttpPath::format(u"/files/%1/file", row.value(QStringLiteral("id")).toString());
                    HttpRequest *fileHead = settlementModelDocumentNewRequest();
                    connect(fileHead, &HttpRequest::finished, this,
                        [this, token, current, path, outdatedStart](const HttpResult &reply) {
                            if (!current() || !reply.isSuccess())
                                return;
                            // The name is taken from this reply, not from the list row, which is
                            // why outdated PDFs can be left out only after their HEAD request.
                            const QString name = reply.file.fileName;
                            if (name.startsWith(outdatedStart)
                                && name.endsWith(QLatin1String("_outdated.pdf")))
                                return;
                            Q_EMIT addUrl(name, path, uint(reply.file.size));
                        });
                    fileHead->head(path);
                }
            });
        list->get(base + QStringLiteral("/files"));
    });
    head->head(base + QStringLiteral("/file"));
}

void SettlementModel::updateEmailSentDate(const QString &settlementId)
{
    // Taken before the new time is shown at the end of the method. The page sees the sent date at
    // once, without waiting for the reply, and a failed request puts this value back.
    const QDateTime previous = m_dateSubmitted;
    HttpRequest *request = settlementModelDocumentNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, previous](const HttpResult &result) {
            if (result.isSuccess())
                return;
            Q_EMIT error(result.errorText, TextNormal);
            // The service did not record the sending: show what it holds.
            setDateSubmitted(previous);
        },
        Qt::QueuedConnection);
    request->post(HttpPath::format(u"settlements/%1/update-email-sent-date", settlementId), HttpParams(), 0);
    setDateSubmitted(DateHelper::currentServerDateTime());
}

void SettlementModel::scheduleSending(const QDateTime &scheduledFor)
{
    // The date dialog picks whole minutes: the current minute is now.
    QDateTime now = DateHelper::currentServerDateTime();
    // Drops the seconds: at 14:30:45 the limit becomes 14:30:00, so a choice of 14:30 is accepted
    // and 14:29 is refused. Without this the current minute would be rejected.
    now.setTime(QTime(now.time().hour(), now.time().minute()));
    if (scheduledFor < now) {
        Q_EMIT error(tr("Settlement send date must be in the future"), TextNormal);
        return;
    }
    ScheduledJobManager::instance();
    // The job names the settlement by a list of ids, here with a single entry. A settlement
    // without an invoicing company sends an explicit null for the company.
    QJsonObject jobParams;
    jobParams.insert(QStringLiteral("companyId"),
        m_invoicingCompanyId.isValid() ? QJsonValue(m_invoicingCompanyId.toString().toLongLong())
                                       : QJsonValue());
    jobParams.insert(QStringLiteral("ids"), QJsonArray { itemId().toLongLong() });
    HttpParams body;
    body.insert(QStringLiteral("scheduledDate"), scheduledFor);
    body.insert(QStringLiteral("type"), int(ScheduledJobManager::Type::Settlements));
    body.insert(QStringLiteral("action"), int(ScheduledJobManager::Action::SettlementsSending));
    body.insert(QStringLiteral("jobParams"), jobParams);
    HttpRequest *request = settlementModelDocumentNewRequest();
    connect(
        request, &HttpRequest::finished, this,
        [this, scheduledFor](const HttpResult &result) {
            if (!result.errorText.isEmpty()) {
                Q_EMIT error(result.errorText, TextNormal);
                return;
            }
            // The configured format serves only the confirmation text; the request body carries
            // the date and time itself.
            const QString format = ConfigurationManager::getInstance()->getStringValue(
                ConfigurationManager::DateTimeFormat, 0);
            Q_EMIT message(
                tr("Settlement Sending was successfully scheduled for %1").arg(scheduledFor.toString(format)),
                TextNormal);
        },
        Qt::QueuedConnection);
    request->post(QStringLiteral("scheduled-jobs"), body, 0);
}
