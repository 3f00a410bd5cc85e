#include "ChargesCodeModel.h"

#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"

ChargesCodeModel::ChargesCodeModel(QObject *parent)
    : AccountCodeModel(
        QStringLiteral("qrc:///qml/pages/edit/ChargesCodePage.qml"), QStringLiteral("charges-codes"), parent)
    , m_typesModel(new ChargesTypeComboBoxListModel(this))
{ }

void ChargesCodeModel::setType(ChargesTypeComboBoxListModel::Type value)
{
    write(m_type, value);
}

void ChargesCodeModel::loadNew()
{
    // No request: the code starts from the configured company and the defaults.
    takeConfiguredCompany();
    Q_EMIT loaded(false);
}

void ChargesCodeModel::readFields(const QVariantMap &row)
{
    m_type = enumFromKey<ChargesTypeComboBoxListModel::Type>(row.value(QStringLiteral("type")).toString());
}

void ChargesCodeModel::writeFields(HttpParams &body) const
{
    // A type this client does not know goes back as the service sent it.
    insertEnumParam(body, QStringLiteral("type"), m_type, recordValues, QStringLiteral("type"));
}

#include "moc_ChargesCodeModel.cpp"
