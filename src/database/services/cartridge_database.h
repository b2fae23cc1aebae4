#pragma once

// Where the cartridge database lives: cartucce.db in the per-user data folder, filled on first
// start from the copy that comes with the program. Nothing else ever creates the file.

#include <QString>

// cartucce.db in the per-user data folder (needs the application name set).
[[nodiscard]] QString CartridgeDatabasePath();

// The copy that comes with the program: beside the program in the build tree, or in the
// installed share folder; empty when neither is there.
[[nodiscard]] QString ShippedDatabasePath();

// At start-up: when the user's file is missing, copies the shipped one there. An existing file
// is never replaced. Returns the reason when the copy was needed and failed, else empty.
QString InstallCartridgeDatabase(const QString& target = CartridgeDatabasePath(),
                                 const QString& shipped = ShippedDatabasePath());
