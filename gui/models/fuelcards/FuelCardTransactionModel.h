#pragma once

#include "models/edit/EditModel.h"

#include <QVariantMap>

#include <span>

class ComboBoxListModel;

// The base of a provider's own record of a fuel-card purchase, kept beside
// the company's record of it and shown read-only on that record's page.
// Each provider reports other fields and has its member class and page; all
// carry the amount, discount and quantity and fill themselves in one step
// from the provider's transaction object. They are never loaded or saved.
class FuelCardTransactionModel : public EditModel
{
    Q_OBJECT
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY dataChanged)
    Q_PROPERTY(double discount READ discount WRITE setDiscount NOTIFY dataChanged)
    Q_PROPERTY(double quantity READ quantity WRITE setQuantity NOTIFY dataChanged)

public:
    // One key of a provider's transaction object and the property it fills.
    struct Key
    {
        const char *key;
        const char *property;
    };

    FuelCardTransactionModel(const QString &viewSource, QObject *parent);

    double amount() const { return m_amount; }
    double discount() const { return m_discount; }
    double quantity() const { return m_quantity; }
    void setAmount(double value);
    void setDiscount(double value);
    void setQuantity(double value);

    // Fills the member from the provider's transaction object; an object
    // without a non-zero "id" leaves it as it is. Always ends with
    // loaded(false).
    virtual void parse(const QVariantMap &transaction) = 0;

protected:
    // What every member's parse does with its key table: nothing for an
    // object without a non-zero "id" (false); else each property takes the
    // value of its key converted to the property's type (text, number,
    // yes/no, date or date-time; a missing or unreadable value gives the
    // empty value of the type), with no signal of its own (true).
    bool readKeys(const QVariantMap &transaction, std::span<const Key> keys);
    // The end of every parse: one dataChanged after a fill, then loaded(false).
    void finishParse(bool filled);
    // A code that no item of `list` carries is shown as it came: it becomes
    // an item of its own text, after the list's own items.
    static void keepCode(ComboBoxListModel *list, const QString &code);

private:
    void write(double &field, double value);

    double m_amount = 0;
    double m_discount = 0;
    double m_quantity = 0;
};
