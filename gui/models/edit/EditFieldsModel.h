#pragma once

#include <QAbstractListModel>
#include <QFlags>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// The configurable fields of one edit form (shown, required), declared by
// its record model with addField() and backed by EditFieldsHelper. The edit
// page binds its controls to isVisible() and isRequired(); the form's
// configuration dialog writes the "visible" and "required" roles, which
// saves the change for the tenant.
class EditFieldsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum EditableOption {
        EditableVisible = 1,
        EditableRequired = 2,
    };
    Q_DECLARE_FLAGS(EditableOptions, EditableOption)
    Q_FLAG(EditableOptions)

    enum Roles {
        TextRole = Qt::UserRole + 1,
        VisibleRole,
        EditableVisibleRole,
        RequiredRole,
        EditableRequiredRole,
    };

    explicit EditFieldsModel(QObject *parent = nullptr);

    QString tableName() const { return m_tableName; }
    void setTableName(const QString &tableName) { m_tableName = tableName; }

    void addField(const QString &name, const QString &text, EditableOptions options, bool defaultVisible,
        bool defaultRequired);
    void removeField(const QString &name);

    // The first row whose key matches ignoring case; false without one.
    Q_INVOKABLE bool isVisible(const QString &name) const;
    Q_INVOKABLE bool isRequired(const QString &name) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Field
    {
        QString name;
        QString text;
        bool visible = true;
        bool required = false;
        EditableOptions options;
    };

    int findRow(const QString &name) const;
    QPair<bool, bool> defaultsOf(const QString &name) const;
    void restoreFromHelper(const QString &tableName, const QString &name);

    QString m_tableName;
    QList<Field> rows;
    QMap<QString, QPair<bool, bool>> defaults;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EditFieldsModel::EditableOptions)
