#include "OrderModel.h"

#include "models/files/OrderFilesListHttpModel.h"

// The order's documents: approval, download, sending and generation. Each
// operation does nothing until its service call comes into the program.

void OrderModel::approveFile(const QString &, int)
{ }
void OrderModel::downloadFiles(const QString &, const QString &)
{ }
void OrderModel::downloadFiles(const QString &)
{ }
void OrderModel::cancelFilesDownloading()
{ }
void OrderModel::sendFile(const QString &)
{ }
void OrderModel::sendFile()
{ }
void OrderModel::generateRC()
{ }
void OrderModel::generateBOL()
{ }
void OrderModel::updateInvoice()
{ }
void OrderModel::processSentFiles()
{ }

bool OrderModel::isFileApproved(int row) const
{
    if (row < 0 || row >= m_filesModel->rowCount())
        return false;
    return m_filesModel->cellData(row, QStringLiteral("approved")).toBool();
}
