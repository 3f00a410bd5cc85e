#pragma once

#include "ImportTableModel.h"

// Adds many document types of companies or drivers at once from a workbook:
// the service returns the type names, the one-column preview shows them all
// (each parse adds to it) and the save sends every name.
class DocumentTypesModel : public ImportTableModel
{
    Q_OBJECT

public:
    static constexpr int nameLength = 50;

    // `name` is "company-document-types" or "driver-document-types".
    DocumentTypesModel(const QString &name, QObject *parent = nullptr);

    QString typesPath() const { return m_typesPath; }

    void save() override;
    void parseXLSX(const QString &path) override;
    QVariantList dataToSave() const override;

protected:
    // A clean save ends with saved() (the tab reloads its list); failures
    // show the summary.
    void finishSave() override;

private:
    QString m_typesPath;
};
