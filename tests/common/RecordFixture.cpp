/*
 * Reaches the local service by two routes: posts, puts, bulk writes, uploads and lists go out as
 * an HttpRequest and block in waitForResult, while addRecord, storeAsService and record work on
 * the server object directly for the session's tenant. A refused or failed call comes back as an
 * empty value or false, so a test has to check what it gets. Signing in also updates the shared
 * RightsChecker and ConfigurationManager through takeUserId and useFormats. Files are made under
 * m_folder, and the drag and icon helpers need an item that is already in a window.
 */
#include "common/RecordFixture.h"

#include "common/SessionFixture.h"
#include "models/edit/EditModel.h"
#include "models/login/SignInReply.h"
#include "tools/analytics/GoogleAnalyticsTracker.h"
#include "tools/configuration/ConfigurationManager.h"
#include "tools/http/HttpManager.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResultParser.h"
#include "tools/http/HttpValueFormatter.h"
#include "tools/http/support/HttpTestSupport.h"
#include "tools/rights/RightsChecker.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrlQuery>

#include <cstdlib>

namespace {

// Gives "" for a refusal, for a success without a parser and for a first row without an id; only
// the refusal leaves a warning in the log.
QString firstId(const QString &path, const HttpResult &result)
{
    if (!result.isSuccess())
        qWarning("%s refused: %s", qPrintable(path), qPrintable(result.errorText));
    return result.isSuccess() && result.parser ? result.parser->first().value(QStringLiteral("id")).toString()
                                               : QString();
}

} // namespace

// The session is kept by reference and must outlive the fixture; RecordTestSetup therefore resets
// the fixture first.
RecordFixture::RecordFixture(SessionFixture &session, const QString &orderPrefix, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_orderPrefix(orderPrefix)
{ }

QString RecordFixture::addOrder(QVariantMap fields)
{
    // The counter moves on even if storing then fails, so a fixture never reuses a number. An
    // orderNumber passed in is overwritten, a loadNumber is kept: with prefix "T", a second call
    // with loadNumber "L7" stores order "T-2" with load "L7".
    const QString number = QStringLiteral("%1-%2").arg(m_orderPrefix).arg(++m_orders);
    fields.insert(QStringLiteral("orderNumber"), number);
    if (!fields.contains(QStringLiteral("loadNumber")))
        fields.insert(QStringLiteral("loadNumber"), number);
    return addRecord(QStringLiteral("orders"), fields);
}

QString RecordFixture::addRecord(const QString &path, const QVariantMap &fields)
{
    const QVariantList stored = m_session.server().addRecords(m_session.tenant(), path, fields);
    return stored.isEmpty() ? QString() : stored.first().toMap().value(QStringLiteral("id")).toString();
}

QString RecordFixture::post(const QString &path, const QVariantMap &fields)
{
    HttpRequest request;
    request.post(path, HttpParams(fields));
    return firstId(path, HttpTestSupport::waitForResult(request));
}

bool RecordFixture::put(const QString &path, const QVariantMap &fields)
{
    HttpRequest request;
    request.put(path, HttpParams(fields));
    const HttpResult result = HttpTestSupport::waitForResult(request);
    if (!result.isSuccess())
        qWarning("%s refused: %s", qPrintable(path), qPrintable(result.errorText));
    return result.isSuccess();
}

// Ids come in the order of the answer's rows, and an empty row ends the loop. A refusal and a
// success without a parser both give an empty list.
QStringList RecordFixture::seed(const QString &path, const QVariantList &records)
{
    HttpRequest request;
    // The import kinds answer a bulk write with counts unless asked for the records.
    request.postBulk(path, records, QUrlQuery(QStringLiteral("answer=records")));
    const HttpResult result = HttpTestSupport::waitForResult(request);
    QStringList ids;
    if (!result.isSuccess())
        qWarning("%s refused: %s", qPrintable(path), qPrintable(result.errorText));
    else if (result.parser)
        for (QVariantMap row = result.parser->first(); !row.isEmpty(); row = result.parser->next())
            ids.append(row.value(QStringLiteral("id")).toString());
    return ids;
}

QStringList RecordFixture::storeAsService(const QString &path, const QVariantList &records)
{
    QStringList ids;
    // The values as a page would send them: date-times in the company's zone.
    for (const QVariant &stored :
        m_session.server().addRecords(m_session.tenant(), path, HttpValueFormatter::formatData(records)))
        ids.append(stored.toMap().value(QStringLiteral("id")).toString());
    return ids;
}

QString RecordFixture::postFile(const QString &path, const QString &name, const QVariantMap &fields)
{
    HttpRequest request;
    // The content is a PDF signature line without any pages, enough for an upload but not for a
    // test that draws or reads the document.
    request.multipart(path, { { name, QByteArray("%PDF-1.4 test") } }, HttpParams(fields));
    return firstId(path, HttpTestSupport::waitForResult(request));
}

QVariantMap RecordFixture::record(const QString &path, const QString &id) const
{
    // Text that is not a number becomes id 0 here.
    return m_session.server().record(m_session.tenant(), path, id.toLongLong());
}

QVariantList RecordFixture::list(const QString &path, const QStringList &fields) const
{
    HttpRequest request;
    // Both values go into one arg() call, so a percent sign in the path is not taken for a place
    // marker. Path "orders" with fields id and status asks for
    // "orders/list?fields=id,status&limit=5000".
    request.get(QStringLiteral("%1/list?fields=%2&limit=5000").arg(path, fields.join(QLatin1Char(','))));
    const HttpResult result = HttpTestSupport::waitForResult(request);
    // A failed request is not logged: without an "items" array the result is an empty list, the
    // same as for a path that has no rows.
    return result.document.object().value(QLatin1String("items")).toArray().toVariantList();
}

bool RecordFixture::signIn(const QString &email)
{
    // The sign-in has to come first, since takeUserId reads the user or the token it leaves
    // behind. Both follow-up calls run whatever the result, which is returned unchanged.
    const bool signedIn = m_session.signIn(email.toLatin1().constData());
    takeUserId();
    useFormats();
    return signedIn;
}

QString RecordFixture::userId() const
{
    return QString::number(RightsChecker::getInstance()->getUserId());
}

QString RecordFixture::tenant() const
{
    return m_session.tenant();
}

QString RecordFixture::screenshotPath() const
{
    return qEnvironmentVariable("FERROW_SCREENSHOT");
}

QString RecordFixture::writeFile(const QString &name, const QString &text) const
{
    // Opening replaces an existing file but makes no folders, so a name such as "a/b.txt" needs
    // folder("a") beforehand. The file is closed on return, so the caller finds the whole text on
    // disk.
    const QString path = m_folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text.toUtf8());
    return path;
}

QString RecordFixture::sparseFile(const QString &name, qint64 size) const
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return QString();
    return path;
}

QString RecordFixture::folder(const QString &name) const
{
    if (name.isEmpty())
        return m_folder.path();
    const QString path = m_folder.filePath(name);
    QDir().mkpath(path);
    return path;
}

QString RecordFixture::tempPath(const QString &name) const
{
    return m_folder.filePath(name);
}

int RecordFixture::fillsInFlight() const
{
    return EditModel::fillsInFlight();
}

QStringList RecordFixture::analyticsActions() const
{
    return GoogleAnalyticsTracker::collectedActions();
}

qint64 RecordFixture::fileSize(const QString &path) const
{
    // A file that does not exist has size 0, the same as an empty one.
    return QFileInfo(path).size();
}

QString RecordFixture::pdfText(const QString &path) const
{
    QProcess reader;
    // The final "-" sends the text to standard output, where it is read below. A missing
    // pdftotext, a run over 30 seconds and a non-zero exit code all end in the empty string.
    reader.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return QString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

bool RecordFixture::dragFiles(QQuickItem *target, const QStringList &paths, bool drop) const
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(path.contains(QLatin1String("://")) ? QUrl(path) : QUrl::fromLocalFile(path));
    // The data can live on the stack because sendDrag delivers its events synchronously and is
    // done with them when it returns.
    QMimeData data;
    data.setUrls(urls);
    return sendDrag(target, data, drop);
}

bool RecordFixture::sendDrag(QQuickItem *target, QMimeData &data, bool drop)
{
    if (!target || !target->window())
        return false;
    // The events go to the window, so the point is in scene coordinates: a 100 by 40 item at (200,
    // 300) is hit at (250, 320).
    const QPoint point = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QWindow *window = target->window();
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    // sendEvent returns after the handlers ran, so both flags are final here. The enter and the
    // move must both be accepted; the result does not tell whether the drop itself was.
    const bool taken = enter.isAccepted() && move.isAccepted();
    if (drop && taken) {
        QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &dropped);
    } else {
        // A drag that was refused or is not to be dropped still has to end, or the window would go
        // on treating it as being over the item.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window, &leave);
    }
    return taken;
}

void RecordFixture::takeUserId()
{
    // As the sign-in page does: the user the sign-in answered.
    if (const QJsonObject answered = HttpTestSupport::signedInUser(); !answered.isEmpty()) {
        SignInReply::handOverUser(answered);
        return;
    }
    // The token is read as dot-separated parts with base64url JSON in the second: a payload of
    // {"userId":42} gives 42. A token without that part, or one that does not parse, gives 0.
    const QStringList parts = HttpManager::instance()->getAccessToken().split(u'.');
    const QByteArray payload
        = QByteArray::fromBase64(parts.value(1).toLatin1(), QByteArray::Base64UrlEncoding);
    RightsChecker::getInstance()->setUserId(
        uint(QJsonDocument::fromJson(payload).object().value(QLatin1String("userId")).toInteger()));
}

void RecordFixture::useFormats()
{
    ConfigurationManager *config = ConfigurationManager::getInstance();
    config->setTemporaryValue(ConfigurationManager::DateFormat, QStringLiteral("M/d/yyyy"), 0);
    config->setTemporaryValue(ConfigurationManager::DateTimeFormat, QStringLiteral("M/d/yyyy h:mm"), 0);
}

QVariantMap RecordFixture::iconShape(QQuickItem *item, const QColor &tint) const
{
    if (!item || !item->window())
        return {};
    // The grab is in device pixels while the item is measured in logical ones, hence the ratio: at
    // 2, a 24 by 24 item at (10, 20) covers 48 by 48 pixels from (20, 40). Clipping to the image
    // keeps the pixel reads below in range.
    const QImage shot = item->window()->grabWindow();
    const qreal ratio = shot.devicePixelRatio();
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRect area = QRect(QPoint(qRound(scene.left() * ratio), qRound(scene.top() * ratio)),
        QSize(qRound(scene.width() * ratio), qRound(scene.height() * ratio)))
                           .intersected(shot.rect());
    // Each channel may differ by up to 47, which takes in slightly blended edge pixels: a tint
    // with red 200 accepts red 153 to 247.
    const auto isTint = [&](QRgb pixel) {
        return std::abs(qRed(pixel) - tint.red()) < 48 && std::abs(qGreen(pixel) - tint.green()) < 48
            && std::abs(qBlue(pixel) - tint.blue()) < 48;
    };
    QRect bounds;
    int tinted = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isTint(shot.pixel(x, y))) {
                ++tinted;
                // Starting from a null rectangle, the union grows to the smallest box around the
                // tinted pixels.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    int holes = 0;
    QStringList shape;
    for (int y = bounds.top(); y <= bounds.bottom() && !bounds.isEmpty(); ++y) {
        QString line;
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const bool inTint = isTint(shot.pixel(x, y));
            line.append(inTint ? u'#' : u'.');
            // For bounds of 20 by 20 pixels, holes are counted only in the inner 14 by 14. If
            // nothing was tinted, the loop does not run, and holes and shape stay 0 and empty.
            if (!inTint && bounds.adjusted(3, 3, -3, -3).contains(x, y))
                ++holes;
        }
        shape.append(line);
    }
    return { { QStringLiteral("tint"), tinted }, { QStringLiteral("holes"), holes },
        { QStringLiteral("shape"), shape.join(u'\n') } };
}
