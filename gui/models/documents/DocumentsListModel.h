#pragma once

#include "DocumentsListItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class HttpRequest;
class HttpResult;

// The documents tab of a driver or a company: one row per document type of
// the catalogue at `path` ("driver-document-types"), with the file filed
// under it for the bound record. The page adds, renames, removes, hides and
// shows types, saves a file to disk and refreshes a row after an upload.
// Hidden types are counted, and listed only while showHidden is on.
class DocumentsListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(uint countHidden READ getCountHidden WRITE setCountHidden NOTIFY countHiddenChanged)
    Q_PROPERTY(bool showHidden READ getShowHidden WRITE setShowHidden NOTIFY showHiddenChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        DocumentTypeIdRole,
        ExpirationDateRole,
        IssuedDateRole,
        FileIdRole,
        FileNameRole,
        HiddenRole,
    };

    DocumentsListModel(const QString &path, QObject *parent = nullptr);

    // Binds the model to a record ("drivers", "17"); an id that is empty or
    // reads as 0 leaves the binding as it is. Loads nothing.
    void setForeignKeys(const QString &table, const QString &id);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    uint getCountHidden() const { return countHidden; }
    void setCountHidden(uint count);
    bool getShowHidden() const { return showHidden; }
    void setShowHidden(bool show);

    Q_INVOKABLE void select();
    Q_INVOKABLE QStringList filesIdList() const;
    Q_INVOKABLE QString foreignKeyId() const { return foreignKey; }
    Q_INVOKABLE QString tableName() const { return path; }
    Q_INVOKABLE QString filesPath() const { return recordFilesPath; }
    // url: the file dialog's file URL or a plain local path.
    Q_INVOKABLE void saveFile(const QString &url, uint id);
    Q_INVOKABLE void createDocumentType(const QString &name);
    Q_INVOKABLE void editDocumentType(uint id, const QString &name);
    Q_INVOKABLE void removeDocumentType(uint id);
    Q_INVOKABLE void hideDocumentType(uint id);
    Q_INVOKABLE void showDocumentType(uint id);
    Q_INVOKABLE void showOrHideHiddenDocumentType();
    Q_INVOKABLE void refreshFile(uint id, int idx);

    void appendItem(const QVariantMap &map);
    void updateItem(const QVariantMap &map, int row);
    int getIndexById(uint id) const;

    static constexpr const char *writeErrorText = "Could not write the file to selected directory!";

Q_SIGNALS:
    void error(QString errorText);
    void finished(bool ok);
    void showHiddenChanged();
    void countHiddenChanged();

private:
    HttpRequest *newRequest(std::function<void(const HttpResult &)> handler);
    // Runs `change` on the row of the type, when the reply succeeded and the
    // row is still there; a failure goes to error().
    void onTypeReply(const HttpResult &result, uint id, const std::function<void(int row)> &change);
    void removeRow(int row);
    void handleList(const HttpResult &result);
    void writeFile(const QString &url, const QByteArray &body);

    QList<DocumentsListItem> rows;
    QString path;
    QString foreignKey;
    QString recordFilesPath;
    uint countHidden = 0;
    bool showHidden = false;
};
