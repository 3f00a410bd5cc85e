#pragma once

#include "models/files/BaseFileModel.h"

class ComboBoxListModel;
class QAbstractListModel;

// One document of an order: the uploaded file with its document type and
// whether it is approved.
class OrderFileModel : public BaseFileModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel *typeModel READ typeModel CONSTANT)
    Q_PROPERTY(OrderFileModel::Type type READ type WRITE setType NOTIFY dataChanged)
    Q_PROPERTY(bool approved READ approved WRITE setApproved NOTIFY dataChanged)

public:
    enum Type {
        None = 0,
        POD = 1,
        RC = 2,
        BOL = 3,
        Invoice = 4,
        Receipt = 5,
        ScaleTicket = 6,
        LumperTicket = 7,
    };
    Q_ENUM(Type)

    explicit OrderFileModel(QObject *parent = nullptr);

    QAbstractListModel *typeModel() const;
    Type type() const { return m_type; }
    void setType(OrderFileModel::Type type);
    bool approved() const { return m_approved; }
    void setApproved(bool approved);

    static QString getTypeName(const Type &type);
    // Lower comes first: the invoice first, an untyped document last.
    static int typePriority(const Type &type);

protected Q_SLOTS:
    void clearExtraParams() override;
    HttpParams fillExtraParams() override;
    void loadExtraParams(const QVariantMap &record) override;

private:
    ComboBoxListModel *m_typeModel = nullptr;
    Type m_type = None;
    bool m_approved = true;
};
