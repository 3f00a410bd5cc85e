#pragma once

#include "models/edit/EditModel.h"
#include "tools/db/ForeignKey.h"

#include <QString>

class ComboBoxListModel;

// One express-code provider account of the company
// ("express-code-providers/<id>"): EFS express codes or Relay lumper codes,
// with the account's login and password (a Relay account's API key), the
// invoicing company, the provider's test environment and whether a code
// needs notes. The kind travels as the key name in "type"; a key this client
// does not know goes back as it came. Its Type is also the kind an express
// code reads from its provider.
class ExpressCodeProviderModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(ComboBoxListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(QString companyId READ companyId WRITE setCompanyId NOTIFY dataChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY dataChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY dataChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY dataChanged)
    Q_PROPERTY(bool sandbox READ sandbox WRITE setSandbox NOTIFY dataChanged)
    Q_PROPERTY(bool notesRequired READ notesRequired WRITE setNotesRequired NOTIFY dataChanged)
    Q_PROPERTY(Type type READ type WRITE setType NOTIFY dataChanged)

public:
    enum Type {
        None = 0,
        EFS = 1,
        Relay = 2,
    };
    Q_ENUM(Type)

    explicit ExpressCodeProviderModel(QObject *parent = nullptr);

    static QString getTypeName(Type type);

    ComboBoxListModel *typeModel() const { return m_typeModel; }
    QString companyId() const { return m_companyId.toString(); }
    QString name() const { return m_name; }
    QString login() const { return m_login; }
    QString password() const { return m_password; }
    bool active() const { return m_active; }
    bool sandbox() const { return m_sandbox; }
    bool notesRequired() const { return m_notesRequired; }
    Type type() const { return m_type; }

    void setCompanyId(const QString &id);
    void setName(const QString &name);
    void setLogin(const QString &login);
    void setPassword(const QString &password);
    void setActive(bool active);
    void setSandbox(bool sandbox);
    void setNotesRequired(bool required);
    void setType(Type type);

    void parseData(const QVariantMap &map);

protected Q_SLOTS:
    void clear() override;
    void loadExisting() override;
    void saveModel() override;

private:
    template<typename T> void write(T &field, const T &value);

    Type m_type = None;
    DB::ForeignKey m_companyId;
    bool m_active = true;
    bool m_sandbox = false;
    bool m_notesRequired = false;
    QString m_name;
    QString m_login;
    QString m_password;
    ComboBoxListModel *m_typeModel;
};
