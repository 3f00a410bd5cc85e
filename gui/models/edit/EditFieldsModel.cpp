/*
 * Presents a form's configurable fields as list rows and passes edits of them on to
 * EditFieldsHelper. addField() takes each row's starting flags from the helper and remembers the
 * form's defaults, which later calls need again. setData() changes the row and has the helper save
 * it; when that save fails, the helper's signal leads to restoreFromHelper(), which brings the row
 * back in line with the cache. The table name must be set before fields are added, as it is part
 * of each look-up.
 */
#include "EditFieldsModel.h"

#include "EditFieldsHelper.h"

EditFieldsModel::EditFieldsModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The helper outlives any form, so the connection names this model as its context and ends
    // with it. The error text is not used here.
    connect(EditFieldsHelper::instance(), &EditFieldsHelper::saveFailed, this,
        [this](const QString &tableName, const QString &key) { restoreFromHelper(tableName, key); });
}

void EditFieldsModel::addField(const QString &name, const QString &text, EditableOptions options,
    bool defaultVisible, bool defaultRequired)
{
    const EditFieldsHelper *helper = EditFieldsHelper::instance();
    Field field;
    field.name = name;
    field.text = text;
    field.options = options;
    field.visible = helper->isVisible(m_tableName, name, defaultVisible, defaultRequired);
    field.required = helper->isRequired(m_tableName, name, defaultVisible, defaultRequired);
    // Rows are added at the end, so first and last are both the old size: with 3 rows the new one
    // is row 3. Views need this call before the list changes.
    beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size()));
    rows.append(field);
    endInsertRows();
    // Kept by name apart from the rows; adding the same name again replaces the pair, though it
    // appends another row.
    defaults.insert(name, { defaultVisible, defaultRequired });
}

void EditFieldsModel::removeField(const QString &name)
{
    if (name.isEmpty())
        return;
    for (int row = 0; row < rows.size(); ++row) {
        // The match is exact, unlike findRow(), which ignores case, and only the first matching
        // row goes. The remembered defaults stay.
        if (rows.at(row).name == name) {
            beginRemoveRows(QModelIndex(), row, row);
            rows.removeAt(row);
            endRemoveRows();
            return;
        }
    }
}

int EditFieldsModel::findRow(const QString &name) const
{
    const QString wanted = name.toLower();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).name.toLower() == wanted)
            return row;
    }
    return -1;
}

bool EditFieldsModel::isVisible(const QString &name) const
{
    const int row = findRow(name);
    // An undeclared field counts as not visible, and in isRequired() as not required.
    return row >= 0 && rows.at(row).visible;
}

bool EditFieldsModel::isRequired(const QString &name) const
{
    const int row = findRow(name);
    return row >= 0 && rows.at(row).required;
}

int EditFieldsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant EditFieldsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size())
        return {};
    const Field &field = rows.at(index.row());
    switch (role) {
    case TextRole:
        return field.text;
    case VisibleRole:
        return field.visible;
    case EditableVisibleRole:
        return field.options.testFlag(EditableVisible);
    case RequiredRole:
        return field.required;
    case EditableRequiredRole:
        return field.options.testFlag(EditableRequired);
    default:
        return {};
    }
}

QPair<bool, bool> EditFieldsModel::defaultsOf(const QString &name) const
{
    // A name that was never added counts as visible and not required.
    return defaults.value(name, { true, false });
}

bool EditFieldsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // No row, nothing to announce.
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size())
        return false;
    // An equal value ends here, so a control writing back what it has just read starts no save and
    // no change signal.
    if (data(index, role) == value)
        return false;
    Field &field = rows[index.row()];
    const auto [defaultVisible, defaultRequired] = defaultsOf(field.name);
    if (role == VisibleRole) {
        field.visible = value.toBool();
        // The row already has its new value here. The helper compares with its own cache and sends
        // nothing when that agrees already.
        EditFieldsHelper::instance()->setVisible(
            m_tableName, field.name, field.visible, defaultVisible, defaultRequired);
    } else if (role == RequiredRole) {
        field.required = value.toBool();
        EditFieldsHelper::instance()->setRequired(
            m_tableName, field.name, field.required, defaultVisible, defaultRequired);
    }
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

QHash<int, QByteArray> EditFieldsModel::roleNames() const
{
    return { { TextRole, "text" }, { VisibleRole, "visible" }, { EditableVisibleRole, "editableVisible" },
        { RequiredRole, "required" }, { EditableRequiredRole, "editableRequired" } };
}

void EditFieldsModel::restoreFromHelper(const QString &tableName, const QString &name)
{
    // saveFailed() reaches the model of every open form, so those for other tables drop out here.
    if (tableName.isEmpty() || tableName != m_tableName)
        return;
    const EditFieldsHelper *helper = EditFieldsHelper::instance();
    for (int row = 0; row < rows.size(); ++row) {
        Field &field = rows[row];
        if (field.name != name)
            continue;
        const auto [defaultVisible, defaultRequired] = defaultsOf(field.name);
        QList<int> roles;
        // The helper's value is taken as it stands rather than simply flipped back: if the user
        // changed the flag again after the failed save, the cache holds that newer value and the
        // row must keep it.
        const bool visible = helper->isVisible(m_tableName, name, defaultVisible, defaultRequired);
        if (visible != field.visible) {
            field.visible = visible;
            roles.append(VisibleRole);
        }
        const bool required = helper->isRequired(m_tableName, name, defaultVisible, defaultRequired);
        if (required != field.required) {
            field.required = required;
            roles.append(RequiredRole);
        }
        // Only the flags that really differ are announced, and the loop goes on, so further rows
        // of the same name are corrected too.
        if (!roles.isEmpty())
            Q_EMIT dataChanged(index(row), index(row), roles);
    }
}

#include "moc_EditFieldsModel.cpp"
