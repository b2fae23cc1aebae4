/*
 * Locates the user's and the shipped database file and copies the second to the place of the first
 * when that is missing. The copy is completed and made writable under a temporary name, and only
 * then renamed to the target. Success and nothing to do both return an empty string; a failure
 * returns its reason.
 */
#include "database/services/cartridge_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr const char* FileName = "cartucce.db";

} // namespace

QString CartridgeDatabasePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QString::fromUtf8(FileName));
}

QString ShippedDatabasePath()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        program.filePath(QString::fromUtf8(FileName)),
        program.filePath(QStringLiteral("../share/pendravo/") + QString::fromUtf8(FileName)),
    };
    // The file beside the program wins over the installed one.
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString InstallCartridgeDatabase(const QString& target, const QString& shipped)
{
    if (QFileInfo::exists(target))
        return {};
    if (shipped.isEmpty())
        return QStringLiteral("la copia del database fornita con il programma non si trova.");
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return QStringLiteral("la cartella %1 non si può creare.")
            .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()));
    // Copied under another name first, so that a failed copy never leaves half a database.
    const QString partial = target + QStringLiteral(".partial");
    // QFile::copy does not overwrite, so a partial file left by an interrupted start would block
    // the new copy.
    QFile::remove(partial);
    QFile source(shipped);
    if (!source.copy(partial)) {
        QFile::remove(partial);
        return source.errorString();
    }
    QFile copy(partial);
    // QFile::copy carries the permissions over, so a read-only shipped file would otherwise give
    // the user a database that refuses changes.
    copy.setPermissions(copy.permissions() | QFileDevice::WriteOwner);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return QStringLiteral("%1 non si può scrivere.").arg(QDir::toNativeSeparators(target));
    }
    return {};
}
