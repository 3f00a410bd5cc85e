#pragma once

#include "TableModel.h"

#include <QString>
#include <QStringList>

class HttpRequest;
class HttpResult;

// A table whose rows come from the service in one request: GET of `path`.
// Sub-tables of a record (its comments, files, photos) tie themselves to
// their owner through setForeignKeys(). One load runs at a time: a select()
// asked for meanwhile is remembered once and runs 0 ms after the next
// successful reply. Replies are handled in a later turn of the event loop
// than the one that delivered them. A reloaded table keeps its local sort.
class HttpTableModel : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QStringList idList READ idList NOTIFY rowsLoaded)

public:
    // Takes the request (never null) as its child.
    HttpTableModel(const QString &table, HttpRequest *request, QObject *parent = nullptr);
    ~HttpTableModel() override;

    QString path() const { return m_path; }
    void setPath(const QString &path);
    QString foreignKey() const { return m_foreignKey; }

    // The number of loaded rows, whatever the window of the base says.
    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The foreign key as an unsigned 32-bit number; 0 when it is none.
    Q_INVOKABLE uint foreignKeyId() const;
    QStringList idList() const;

    // Forgets the owner record: a reply still under way is then dropped.
    void clearForeignKeys();
    // Ties the table to its owner record without touching the path (owners
    // that build the path themselves).
    void setForeignKey(const QString &id) { m_foreignKey = id; }

    HttpRequest *request() const { return m_request; }

public Q_SLOTS:
    void select() override;
    QVariant formatData(int column, const QVariant &value) const override;
    // Does nothing here; sub-tables set their owner's key and path.
    virtual void setForeignKeys(const QString &table, const QString &id);
    virtual void handleResult(const HttpResult &result);

Q_SIGNALS:
    void rowsLoaded();
    void startLoading();
    void showFile(QString fileName, QByteArray fileData);
    void fileAdded(uint id);
    void pathChanged();
    void removed(QString id);

protected:
    // Runs a remembered select() 0 ms from now.
    void schedulePendingSelect();

    QString m_path;
    QString m_foreignKey;
    QStringList fieldNames;
    HttpRequest *m_request = nullptr;
    bool pendingSelect = false;
};
