/*
 * Edits one express-code provider record: a load fills the fields from the service's reply, the
 * setters change them from the form, and a save sends them back. The reply to a load and the reply
 * to a save both go through parseData(), so afterwards the fields hold the service's values. The
 * property setters share write(), which keeps the change check and the signal in one place.
 */
#include "ExpressCodeProviderModel.h"

#include "models/edit/RecordReply.h"
#include "models/lists/ComboBoxListModel.h"
#include "tools/converters/EnumFromKey.h"
#include "tools/http/HttpParams.h"
#include "tools/http/HttpPath.h"

ExpressCodeProviderModel::ExpressCodeProviderModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/ExpressCodeProvidersPage.qml"), parent)
    , m_typeModel(new ComboBoxListModel(this))
{
    // The enum value is stored with the label, so a chosen row maps straight back to a Type; None
    // comes first as a blank row.
    for (const Type type : { None, EFS, Relay })
        m_typeModel->addItem(getTypeName(type), uint(type));
}

QString ExpressCodeProviderModel::getTypeName(Type type)
{
    switch (type) {
    case None:
        return QStringLiteral(" ");
    case EFS:
        return tr("EFS Express Codes");
    case Relay:
        return tr("Relay Lumper Codes");
    }
    return QString();
}

// Both arguments must deduce the same T, so setCompanyId() wraps its text in a DB::ForeignKey
// first; a bare QString would not compile there. Writing an equal value emits nothing.
template<typename T> void ExpressCodeProviderModel::write(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT dataChanged();
}

void ExpressCodeProviderModel::setCompanyId(const QString &id)
{
    write(m_companyId, DB::ForeignKey(id));
}

void ExpressCodeProviderModel::setName(const QString &name)
{
    write(m_name, name);
}

void ExpressCodeProviderModel::setLogin(const QString &login)
{
    write(m_login, login);
}

void ExpressCodeProviderModel::setPassword(const QString &password)
{
    write(m_password, password);
}

void ExpressCodeProviderModel::setActive(bool active)
{
    write(m_active, active);
}

void ExpressCodeProviderModel::setSandbox(bool sandbox)
{
    write(m_sandbox, sandbox);
}

void ExpressCodeProviderModel::setNotesRequired(bool required)
{
    write(m_notesRequired, required);
}

void ExpressCodeProviderModel::setType(Type type)
{
    write(m_type, type);
}

// These defaults repeat the member initializers of the class, with active on and the other two
// flags off, so change both places together.
void ExpressCodeProviderModel::clear()
{
    m_type = None;
    m_companyId = DB::ForeignKey();
    m_active = true;
    m_sandbox = false;
    m_notesRequired = false;
    m_name.clear();
    m_login.clear();
    m_password.clear();
}

void ExpressCodeProviderModel::parseData(const QVariantMap &map)
{
    // A new record takes its id from the reply, so the next save goes to that record's path
    // instead of creating another.
    if (isNew())
        setId(map.value(QStringLiteral("id")).toString());
    const auto text = [&map](const char *key) { return map.value(QLatin1String(key)).toString(); };
    m_active = map.value(QStringLiteral("active")).toBool();
    m_sandbox = map.value(QStringLiteral("sandbox")).toBool();
    m_notesRequired = map.value(QStringLiteral("notesRequired")).toBool();
    m_name = text("name");
    m_companyId = DB::ForeignKey(text("companyId"));
    m_login = text("login");
    m_password = text("password");
    m_type = enumFromKey<Type>(text("type"));
    Q_EMIT dataChanged();
}

void ExpressCodeProviderModel::loadExisting()
{
    readRecord(HttpPath::of(QStringLiteral("express-code-providers"), itemId()),
        [this] { parseData(recordValues); });
}

void ExpressCodeProviderModel::saveModel()
{
    HttpParams body;
    body.insert(QStringLiteral("active"), m_active);
    body.insert(QStringLiteral("sandbox"), m_sandbox);
    // m_type has no room for a key outside the enum, so the loaded values go along as the source
    // of the original text.
    insertEnumParam(body, QStringLiteral("type"), m_type, recordValues, QStringLiteral("type"));
    body.insert(QStringLiteral("name"), m_name);
    body.insert(QStringLiteral("login"), m_login);
    body.insert(QStringLiteral("password"), m_password);
    body.insert(QStringLiteral("companyId"), m_companyId);
    body.insert(QStringLiteral("notesRequired"), m_notesRequired);
    writeRecordTakingReply(isNew() ? QStringLiteral("express-code-providers")
                                   : HttpPath::of(QStringLiteral("express-code-providers"), itemId()),
        body, [this] { parseData(recordValues); });
}

#include "moc_ExpressCodeProviderModel.cpp"
