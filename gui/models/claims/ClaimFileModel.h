#pragma once

#include "models/files/BaseFileModel.h"

#include <QAbstractListModel>

class ComboBoxListModel;

// A file of an insurance claim ("claims/<id>/files"), classified by the kind
// of paper it is.
class ClaimFileModel : public BaseFileModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(ClaimFileModel::Type type READ type WRITE setType NOTIFY dataChanged)

public:
    enum class Type {
        None = 0,
        RC = 1,
        BOL = 2,
        ClaimReport = 3,
        ReleaseLetter = 4,
        Invoice = 5,
        Other = 6,
    };
    Q_ENUM(Type)

    explicit ClaimFileModel(QObject *parent = nullptr);

    // The display text of a type; empty for a value without a name.
    static QString getTypeName(const ClaimFileModel::Type &type);

    QAbstractListModel *typeModel() const;
    Type type() const { return m_type; }
    void setType(ClaimFileModel::Type type);

protected Q_SLOTS:
    void clearExtraParams() override;
    HttpParams fillExtraParams() override;
    void loadExtraParams(const QVariantMap &record) override;

private:
    ComboBoxListModel *m_typeModel;
    Type m_type = Type::None;
    QVariant m_loadedType; // the type as the service sent it
};
