#include "TenderModel.h"

QString TenderModel::getStatusName(const Status &status)
{
    switch (status) {
    case Available:
        return tr("Available");
    case Canceled:
        return tr("Canceled");
    case Updated:
        return tr("Updated");
    }
    return {};
}
