#include "app/services/text_file.h"

#include <QDir>
#include <QSaveFile>

#include <array>

namespace {

// 0x80 to 0x9F, where Windows-1252 departs from Latin-1; 0 marks the five unused codes.
constexpr std::array<char32_t, 32> HighCodes = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char ToCodePage(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighCodes.size(); ++i) {
        if (HighCodes[i] != 0 && HighCodes[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QByteArray ToWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        bytes.append(ToCodePage(c));
    return bytes;
}

SaveOutcome WriteTextFile(const QString& path, std::string_view text)
{
    const QString file = QDir::current().absoluteFilePath(path);
    QSaveFile out(file);
    const QByteArray bytes =
        ToWindows1252(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Unbuffered, so that a failed write reports its own reason at once.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file, out.errorString()};
    // A short write is retried, so that a disk that fills up reports why on the next attempt.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = out.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString reason = out.errorString();
            out.cancelWriting();
            return {false, file, reason};
        }
        done += written;
    }
    if (!out.commit())
        return {false, file, out.errorString()};
    return {true, file, {}};
}

QString SaveFailureText(const SaveOutcome& outcome)
{
    return QStringLiteral("Impossibile salvare il file \"%1\": %2.")
        .arg(outcome.file, outcome.reason);
}
