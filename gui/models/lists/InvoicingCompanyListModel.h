#pragma once

#include "ComboBoxListModel.h"

#include <utility>

class HttpResult;

// The tenant's companies that can be the invoicing company of a record,
// loaded once from the service right after construction: the company's own
// first, then the others in the service's order; optionally a blank entry
// above them. The content arrives as one model reset.
class InvoicingCompanyListModel : public ComboBoxListModel
{
    Q_OBJECT
    Q_PROPERTY(bool emptyFirst READ emptyFirst WRITE setEmptyFirst)

public:
    using Query = std::pair<QString, QString>;

    explicit InvoicingCompanyListModel(QObject *parent = nullptr);
    // `query` is sent as one query item when both its texts are non-empty
    // (the IFTA report asks for ("report", "ifta")).
    InvoicingCompanyListModel(const Query &query, bool emptyFirst, QObject *parent = nullptr);

    bool emptyFirst() const { return m_emptyFirst; }
    // Takes effect when set before the answer arrives.
    void setEmptyFirst(bool emptyFirst) { m_emptyFirst = emptyFirst; }

private:
    void load(const Query &query);
    void fill(const HttpResult &result);

    bool m_emptyFirst = false;
};
