/*
 * Asks the service for one provider account's portal login and passes the outcome to one of two
 * callbacks. The answer is checked in order for a failed request, then for an empty row, and only
 * then is the password decoded and decrypted.
 */
#include "EldLoginInfo.h"

#include "tools/crypto/PacketCrypter.h"
#include "tools/http/HttpPath.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QCoreApplication>
#include <QPointer>

namespace EldLoginInfo {

void fetch(unsigned int providerId, QObject *context, std::function<void(const Login &)> done,
    std::function<void(const QString &)> failed)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    // The callbacks are captured by value because fetch returns before the answer arrives.
    QObject::connect(request, &HttpRequest::finished, context, [done, failed](const HttpResult &result) {
        const QString unopened
            = QCoreApplication::translate("EldLoginInfo", "The ELD portal could not be opened: %1");
        if (!result.isSuccess() || !result.parser) {
            // The status number stands in when there is no error text, so the sentence may end in
            // "404". A success without a parser takes this path too.
            failed(
                unopened.arg(result.errorText.isEmpty() ? QString::number(result.status) : result.errorText));
            return;
        }
        const QVariantMap row = result.parser->first();
        if (row.isEmpty()) {
            failed(unopened.arg(
                QCoreApplication::translate("EldLoginInfo", "the service has no sign-in for it.")));
            return;
        }
        // The Base64 text has to be turned back into bytes before decrypt, which works on the raw
        // packet.
        const QByteArray packet
            = QByteArray::fromBase64(row.value(QStringLiteral("password")).toString().toUtf8());
        // The values fill Login by position: title, host, login, password. All four are QStrings,
        // so a swapped pair would still compile.
        done({ row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("host")).toString(),
            row.value(QStringLiteral("login")).toString(),
            QString::fromUtf8(PacketCrypter::decrypt(packet)) });
    });
    request->get(HttpPath::format(u"main/gpstab-view/%1", providerId));
}

} // namespace EldLoginInfo
