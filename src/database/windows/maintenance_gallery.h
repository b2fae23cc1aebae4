#pragma once

// Pictures of the maintenance windows. The modal ones live only inside a maintenance run, so the
// gallery gets them here, built on the database file at path (read, never written).

#include <QStringList>

// Writes frmTables, frmRec32, frmAdd and frmEdit as PNG files into folder; gives the files.
QStringList SaveMaintenanceGallery(const QString& folder, const QString& databasePath);
