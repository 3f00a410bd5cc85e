#pragma once

#include <QObject>

// The roles of a scanned page of the scanner model.
namespace ScannerRoles {
Q_NAMESPACE
enum Role { ThumbRole = Qt::UserRole + 1, OriginImageRole, RotationRole };
Q_ENUM_NS(Role)
} // namespace ScannerRoles
