/*
 * Loads, edits and saves one group under m_path. Subclasses hook in at three points: readGroup()
 * after the common fields are read, writeGroup() before the request goes out, resetRecord() before
 * the change signal.
 */
#include "GroupEditModel.h"
#include "tools/http/HttpPath.h"

GroupEditModel::GroupEditModel(const QString &path, const QString &viewSource, QObject *parent)
    : EditModel(viewSource, parent)
    , m_path(path)
{ }

void GroupEditModel::setName(const QString &name)
{
    // Null and empty texts compare equal, so writing "" over a cleared name emits nothing.
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT dataChanged();
}

void GroupEditModel::setColor(const QString &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT dataChanged();
}

void GroupEditModel::reset()
{
    m_name.clear();
    m_color.clear();
    resetRecord();
    Q_EMIT dataChanged();
}

void GroupEditModel::clear()
{
    EditModel::clear();
    reset();
}

void GroupEditModel::loadNew()
{
    reset();
    Q_EMIT loaded(false);
}

void GroupEditModel::loadExisting()
{
    readRecord(HttpPath::of(m_path, itemId()), [this] {
        m_name = recordValues.value(QStringLiteral("name")).toString();
        if (coloured())
            m_color = recordValues.value(QStringLiteral("color")).toString();
        readGroup(recordValues);
    });
}

void GroupEditModel::saveModel()
{
    HttpParams params;
    params.insert(QStringLiteral("name"), m_name);
    // A cleared colour is null; it is sent as empty but non-null text.
    if (coloured())
        params.insert(QStringLiteral("color"), m_color.isNull() ? QString(QLatin1String("")) : m_color);
    writeGroup(params);
    // A new group is written to m_path, an existing one to its own path below it.
    writeRecord(isNew() ? m_path : HttpPath::of(m_path, itemId()), params);
}

#include "moc_GroupEditModel.cpp"
