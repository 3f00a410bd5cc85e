#pragma once

#include "ImportFieldTable.h"
#include "ImportTableModel.h"

#include <span>

class ColumnsModel;

// The imports of fleet and partner records (drivers, trucks, trailers,
// carriers, customers, locations, vendors, and drivers and trucks of an ELD
// account): the service parses the workbook (or a provider's list), every
// record it returns becomes one unticked row of the preview, cleaned as the
// kind's cell table says, and the ticked rows are saved in bulk. No row is
// refused, marked or skipped here: duplicates and records the service
// cannot store are named in its bulk answer.
class RecordImportModel : public ImportTableModel
{
    Q_OBJECT

public:
    struct Kind
    {
        std::span<const ImportFieldTable::Cell> cells;
        const char *context;           // of the column titles
        const char *resource;          // "drivers"
        const char *noRowsText;        // "We couldn't find any Driver to import"
        bool fromProvider;             // takes an ELD provider's list too
        bool clearOnFileParse;         // empties the preview when a file parse starts
        const char *sortKey = nullptr; // the column key the preview sorts by, ascending
    };

    RecordImportModel(const Kind &kind, QObject *parent);

    uint sourceProviderId() const { return m_sourceProviderId; }

    void parseXLSX(const QString &path) override;
    void parseFromProvider(const uint &providerId) override;
    QVariantList dataToSave() const override;
    QList<std::pair<QString, QString>> extraQueryItems() const override;

    // Fills the preview from a parse reply with rows.
    void parseData(const HttpResult &result);

protected:
    std::span<const ImportFieldTable::Cell> cells() const { return m_kind.cells; }

    ColumnsModel *previewColumns = nullptr;

private:
    void finishParse(const HttpResult &result, bool fromFile, uint providerId);

    Kind m_kind;
    uint m_sourceProviderId = 0;
};
