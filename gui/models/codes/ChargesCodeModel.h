#pragma once

#include "AccountCodeModel.h"
#include "models/lists/ChargesTypeComboBoxListModel.h"

// One charges code of "charges-codes": the code driver, order and user
// charges name by "chargesCodeId", serving one charge type.
class ChargesCodeModel : public AccountCodeModel
{
    Q_OBJECT
    Q_PROPERTY(ChargesTypeComboBoxListModel *typesModel READ typesModel CONSTANT)
    Q_PROPERTY(ChargesTypeComboBoxListModel::Type type READ type WRITE setType NOTIFY dataChanged)

public:
    explicit ChargesCodeModel(QObject *parent = nullptr);

    ChargesTypeComboBoxListModel *typesModel() const { return m_typesModel; }
    ChargesTypeComboBoxListModel::Type type() const { return m_type; }
    void setType(ChargesTypeComboBoxListModel::Type value);

protected:
    void loadNew() override;
    void readFields(const QVariantMap &row) override;
    void writeFields(HttpParams &body) const override;

private:
    ChargesTypeComboBoxListModel *m_typesModel;
    ChargesTypeComboBoxListModel::Type m_type = ChargesTypeComboBoxListModel::Type::Deduction;
};
