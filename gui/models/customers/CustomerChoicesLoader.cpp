#include "CustomerChoicesLoader.h"

#include "tools/http/HttpResult.h"

#include <QJsonObject>

CustomerChoicesLoader::CustomerChoicesLoader(
    const QString &path, const QString &failureText, MultiComboBoxModel *choices, QObject *parent)
    : DriverGroupsLoader(choices, path, failureText, parent)
{ }

QString CustomerChoicesLoader::failureOf(const HttpResult &result) const
{
    const QString message = result.document.object().value(QStringLiteral("message")).toString();
    return message.isEmpty() ? failureText : message;
}

#include "moc_CustomerChoicesLoader.cpp"
