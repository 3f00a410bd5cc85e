#pragma once

#include "ImportFieldTable.h"
#include "ImportTableModel.h"

#include <span>

class ColumnsModel;

// The imports of fleet and partner records (drivers, trucks, trailers,
// carriers, customers, locations, vendors, and drivers and trucks of an ELD
// account): the service parses the workbook (or a provider's list), every
// record it returns becomes one unticked row of the preview, cleaned as the
// kind's cell table says, and the ticked rows are saved in bulk. A kind that
// refuses rows shows why a row does not hold and leaves it out of the save;
// the service reports duplicates when it saves.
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
        // Rows whose values do not hold are shown with their reasons (in
        // the cell ImportFieldTable::refusalField) and never saved.
        bool refusesRows = false;
        // With refusesRows: false refuses a row only for a required value
        // it lacks, and cleans every other value as it shows it.
        bool refusesValues = true;
        // The leading cells that name a refused row in the summary.
        int nameCells = 2;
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
    // The preview cell of the refusal reasons; -1 when the kind refuses no row.
    int refusalCell() const;
    void finishParse(const HttpResult &result, bool fromFile, uint providerId);

    Kind m_kind;
    uint m_sourceProviderId = 0;
};
