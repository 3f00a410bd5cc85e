#pragma once

#include "models/documents/ScannerModel.h"
#include "models/documents/ScannerRoles.h"

#include <QQmlEngine>

// The scan page's model of scanned pages; each page makes its own.
struct ScannerModelForeign
{
    Q_GADGET
    QML_FOREIGN(ScannerModel)
    QML_NAMED_ELEMENT(ScannerModel)
};

// Scanner.ThumbRole, .OriginImageRole, .RotationRole: the roles of a page.
namespace ScannerForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ScannerRoles)
QML_NAMED_ELEMENT(Scanner)
QML_UNCREATABLE("Error: only enums")
} // namespace ScannerForeign
