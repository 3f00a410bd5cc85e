/*
 * Presents the active columns model turned on its side: its row i is column i of the single header
 * row. No cell is stored here; reads and writes are forwarded with row and column swapped, and
 * setModel() relays the source's change signals in the same way. Inserts, removals and edits are
 * passed on exactly, while moves, layout changes and resets all become a full reset.
 */
#include "HeaderTableModel.h"

#include "ActiveColumnsModel.h"

HeaderTableModel::HeaderTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

ActiveColumnsModel *HeaderTableModel::model() const
{
    return m_model;
}

void HeaderTableModel::setModel(ActiveColumnsModel *model)
{
    if (m_model == model)
        return;
    // The column count and the role names both depend on the source, so the whole exchange sits
    // inside one reset.
    beginResetModel();
    // Otherwise the old source would go on announcing column changes that no longer concern this
    // model.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (model) {
        // The header's columns are the proxy's rows.
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { beginInsertColumns({}, first, last); });
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { endInsertColumns(); });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { beginRemoveColumns({}, first, last); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveColumns(); });
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginResetModel(); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { endResetModel(); });
        // The source's two signals come as a pair, which gives beginResetModel() the
        // endResetModel() it needs.
        connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, [this] { beginResetModel(); });
        connect(model, &QAbstractItemModel::rowsMoved, this, [this] { endResetModel(); });
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
        connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                // A change of source rows 2 to 4 goes out as the cells (0, 2) to (0, 4).
                Q_EMIT dataChanged(index(0, topLeft.row()), index(0, bottomRight.row()), roles);
            });
    }
    endResetModel();
    Q_EMIT modelChanged();
}

int HeaderTableModel::rowCount(const QModelIndex &) const
{
    return 1;
}

int HeaderTableModel::columnCount(const QModelIndex &parent) const
{
    // Header cells have no children. The source is held by a QPointer, which turns null when the
    // source is destroyed, hence the test here and in the methods below.
    if (parent.isValid() || !m_model)
        return 0;
    return m_model->rowCount();
}

QVariant HeaderTableModel::data(const QModelIndex &index, int role) const
{
    if (!m_model)
        return 0;
    return m_model->index(index.column(), 0).data(role);
}

bool HeaderTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_model)
        return false;
    return m_model->setData(m_model->index(index.column(), 0), value, role);
}

QHash<int, QByteArray> HeaderTableModel::roleNames() const
{
    if (!m_model)
        return {};
    return m_model->roleNames();
}

#include "moc_HeaderTableModel.cpp"
