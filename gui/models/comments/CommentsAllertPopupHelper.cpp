/*
 * Requests alert comments, turns the answer into one text and emits it. Both calls build their
 * request through newRequest(), which pairs it with the function that extracts the text, and both
 * end in finish(), which emits or logs and then disarms the helper. The record answer is read as
 * one comment per row, the order answer as a single row with an array for each section.
 */
#include "CommentsAllertPopupHelper.h"

#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/logging/Logging.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace {

// The lines of a section: every comment split at line feeds, empty lines kept.
QStringList sectionLines(const QVariant &value)
{
    // The value may arrive as a JSON array or as a variant list; both are brought to one form.
    // Anything else gives no lines.
    const QJsonArray comments = value.typeId() == QMetaType::QJsonArray
        ? value.toJsonArray()
        : QJsonArray::fromVariantList(value.toList());
    QStringList lines;
    for (const QJsonValue &comment : comments) {
        const QString text = comment.toObject().value(QStringLiteral("Comments")).toVariant().toString();
        // A comment of two lines adds two entries, and an empty comment still adds one empty
        // entry, so its section is shown.
        for (const QString &line : text.split(u'\n'))
            lines.append(line.toHtmlEscaped());
    }
    return lines;
}

} // namespace

CommentsAllertPopupHelper::CommentsAllertPopupHelper(QObject *parent)
    : QObject(parent)
{ }

// Only prepares the request; the caller still has to start it with get().
HttpRequest *CommentsAllertPopupHelper::newRequest(std::function<QString(const HttpResult &)> alertText)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // Queued: handled from the event loop, and not at all once the helper is gone.
    connect(
        request, &HttpRequest::finished, this,
        [this, alertText](const HttpResult &result) { finish(result, alertText(result)); },
        Qt::QueuedConnection);
    return request;
}

void CommentsAllertPopupHelper::callAllert(const QString &path, const QString &id)
{
    if (!alertArmed)
        return;
    // Wrapped in a lambda because recordAlertText() has a second parameter, and its default is
    // lost when the function is passed as a pointer.
    newRequest([](const HttpResult &result) {
        return recordAlertText(result);
    })->get(HttpPath::of(path, id, "comments-allert-popup"));
}

void CommentsAllertPopupHelper::callOrderAllert(uint driverId, uint coDriverId, uint trailerId, uint truckId)
{
    if (!alertArmed)
        return;
    HttpRequest *request = newRequest(&orderAlertText);
    // The ids are matched to their names here. The method takes the trailer before the truck, and
    // as all four are uint the compiler would not notice a swap.
    request->setUrlQueryItems({ { QStringLiteral("driverId"), QString::number(driverId) },
        { QStringLiteral("coDriverId"), QString::number(coDriverId) },
        { QStringLiteral("truckId"), QString::number(truckId) },
        { QStringLiteral("trailerId"), QString::number(trailerId) } });
    request->get(QStringLiteral("orders/comments-allert-popup"));
}

QString CommentsAllertPopupHelper::recordAlertText(const HttpResult &result, bool *hadRows)
{
    QStringList comments;
    if (result.parser) {
        // An empty row marks the end of the rows.
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            comments.append(row.value(QStringLiteral("Comments")).toString());
    }
    // Tells an answer without rows from one whose comments are empty, since both can give an empty
    // text.
    if (hadRows)
        *hadRows = !comments.isEmpty();
    return comments.isEmpty() ? QString() : comments.join(u'\n');
}

QString CommentsAllertPopupHelper::orderAlertText(const HttpResult &result)
{
    if (!result.parser)
        return {};
    const QVariantMap row = result.parser->first();
    // The order of this table is the order in which the sections appear.
    static const std::pair<const char *, const char *> sections[] = {
        { "driver", "<b>Driver:</b><br> %1 <br>" },
        { "coDriver", "<b>Co-driver:</b><br> %1 <br>" },
        { "truck", "<b>Truck:</b><br> %1 <br>" },
        { "trailer", "<b>Trailer:</b><br> %1 <br>" },
    };
    QString text;
    for (const auto &[key, section] : sections) {
        const QStringList lines = sectionLines(row.value(QLatin1String(key)));
        // The section is filled before it is appended, so a "%1" inside a comment is not replaced
        // by a later section's text.
        if (!lines.isEmpty())
            text += QLatin1String(section).arg(lines.join(QStringLiteral("<br>")));
    }
    return text;
}

void CommentsAllertPopupHelper::finish(const HttpResult &result, const QString &text)
{
    if (!result.isSuccess())
        qCWarning(lcLists) << "Comment alerts could not be read:" << result.status << result.errorText;
    else if (!text.isEmpty())
        Q_EMIT allert(text);
    // Reached after a failure too, so a failed request is not repeated by later calls.
    alertArmed = false;
}

#include "moc_CommentsAllertPopupHelper.cpp"
