#include "EldLoginInfo.h"

#include "tools/crypto/PacketCrypter.h"
#include "tools/http/HttpRequest.h"
#include "tools/http/HttpResult.h"
#include "tools/http/HttpResultParser.h"

#include <QPointer>

namespace EldLoginInfo {

void fetch(unsigned int providerId, QObject *context, std::function<void(const Login &)> done)
{
    auto *request = new HttpRequest;
    request->setAutoDelete(true);
    QObject::connect(request, &HttpRequest::finished, context, [done](const HttpResult &result) {
        if (!result.isSuccess() || !result.parser)
            return;
        const QVariantMap row = result.parser->first();
        if (row.isEmpty())
            return;
        const QByteArray packet
            = QByteArray::fromBase64(row.value(QStringLiteral("password")).toString().toUtf8());
        done({ row.value(QStringLiteral("name")).toString(), row.value(QStringLiteral("host")).toString(),
            row.value(QStringLiteral("login")).toString(),
            QString::fromUtf8(PacketCrypter::decrypt(packet)) });
    });
    request->get(QStringLiteral("main/gpstab-view/%1").arg(providerId));
}

} // namespace EldLoginInfo
