/*
 * Checks how tables leave the program as text: converted to Windows-1252, written to a file and
 * put on the clipboard. The conversion is tested alone, then through WriteTextFile, and finally
 * through SaveTable, which serves file and clipboard in one call. The failure tests share one
 * rule: a save that fails leaves the earlier file as it was, leaves no other file beside it and
 * gives the system's reason. Some tests change the working directory, folder permissions or a
 * process limit, and put these back before comparing results.
 */
#include "app/services/clipboard.h"
#include "app/services/table_output.h"
#include "app/services/text_file.h"

#include "support/read_only_folder.h"
#include "support/recording_services.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

class TextFileTest : public QObject
{
    Q_OBJECT
private slots:
    void windows1252_data();
    void windows1252();
    void savesBytesAsGiven();
    void replacesEarlierFile();
    void relativeToWorkingDirectory();
    void readOnlyFolderKeepsEarlierFile();
    void failedWriteKeepsEarlierFile();
    void clipboardKeepsTheTextAsGiven();
    void saveTable();
    void saveTableIntoReadOnlyFolder();
};

namespace {

// A file that cannot be opened gives a marker text, so that a failed comparison tells it apart
// from an empty file.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The file is closed when the QFile goes out of scope, so the bytes are on disk before the caller
// goes on.
void WriteEarlier(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void TextFileTest::windows1252_data()
{
    QTest::addColumn<QString>("text");
    // One literal below is split after \xB0 because the C that follows is a hexadecimal digit and
    // would be read as part of the escape.
    QTest::addColumn<QByteArray>("bytes");
    // ASCII and line ends pass unchanged.
    QTest::newRow("ascii, CR LF, TAB") << "Dist.\t0\r\n1\r" << QByteArray("Dist.\t0\r\n1\r");
    // Latin-1 letters keep their codes.
    QTest::newRow("accented letters")
        << "Velocità è °C ñ ÿ" << QByteArray("Velocit\xE0 \xE8 \xB0" "C \xF1 \xFF");
    // Where the code page departs from Latin-1.
    QTest::newRow("euro and quotes")
        << "€ ‚ „ … ‘ ’ “ ” – — ™"
        << QByteArray("\x80 \x82 \x84 \x85 \x91 \x92 \x93 \x94 \x96 \x97 \x99");
    QTest::newRow("letters from 0x80 to 0x9F")
        << "ƒŠŒŽšœžŸˆ˜" << QByteArray("\x83\x8A\x8C\x8E\x9A\x9C\x9E\x9F\x88\x98");
    // What the code page lacks becomes one "?" per character.
    QTest::newRow("C1 control") << QString(QChar(0x81)) << QByteArray("?");
    QTest::newRow("outside the code page") << "ā Ω ≥" << QByteArray("? ? ?");
    // The character takes two UTF-16 units in the QString but gives a single "?", so units must
    // not be converted one by one.
    QTest::newRow("outside the basic plane") << "a\U0001F600b" << QByteArray("a?b");
}

void TextFileTest::windows1252()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ToWindows1252(text), bytes);
}

void TextFileTest::savesBytesAsGiven()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prova.xls"));
    // The text arrives as UTF-8, where "à" takes two bytes, and is written as the single byte E0.
    // The CR LF pairs and the lone CR must pass without any translation of line ends.
    const SaveOutcome outcome = WriteTextFile(path, "Velocità\r\na\rb\r\n");
    QVERIFY(outcome.saved);
    QCOMPARE(outcome.file, path);
    QCOMPARE(ReadAll(path), QByteArray("Velocit\xE0\r\na\rb\r\n"));
}

void TextFileTest::replacesEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prova.xls"));
    // The earlier file is far longer than the 7 bytes written next, so any remainder of it would
    // show.
    WriteEarlier(path, QByteArray(5000, 'x'));
    QVERIFY(WriteTextFile(path, "corto\r\n").saved);
    QCOMPARE(ReadAll(path), QByteArray("corto\r\n"));
    // The folder holds just the one file: nothing used on the way to it is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("prova.xls")});
}

void TextFileTest::relativeToWorkingDirectory()
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const SaveOutcome outcome = WriteTextFile(QStringLiteral("Traiettoria.xls"), "x");
    // The working directory belongs to the whole process. It goes back before the checks, because
    // a failed check returns at once and would leave later tests in a folder that has been
    // removed.
    QDir::setCurrent(before);
    QVERIFY(outcome.saved);
    // The outcome names the full path even when the caller gave a bare file name.
    QCOMPARE(outcome.file, QDir(dir.path()).absoluteFilePath(QStringLiteral("Traiettoria.xls")));
    QCOMPARE(ReadAll(outcome.file), QByteArray("x"));
}

void TextFileTest::readOnlyFolderKeepsEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Traiettoria.xls"));
    WriteEarlier(path, "tabella di prima\r\n");
    SaveOutcome outcome;
    {
        // The block limits the guard to the save itself, so it has ended before the results are
        // read and the temporary folder is cleared.
        const ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.usable())
            QSKIP("this process can write into any folder");
        outcome = WriteTextFile(path, "tabella nuova\r\n");
    }
    QVERIFY(!outcome.saved);
    QCOMPARE(outcome.file, path);
    // The reason is built from the same error code, so the comparison holds in whatever language
    // the system words it.
    QCOMPARE(SaveFailureText(outcome), "Impossibile salvare il file \"" + path + "\": "
                                           + QString::fromLocal8Bit(std::strerror(EACCES)) + ".");
    QCOMPARE(ReadAll(path), QByteArray("tabella di prima\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Traiettoria.xls"});
}

// A disk that fills up during the write: the file size limit fails the write the same way.
void TextFileTest::failedWriteKeepsEarlierFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Traiettoria.xls"));
    WriteEarlier(path, "tabella di prima\r\n");

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write fails with EFBIG instead and the code under test can report it.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered, so an ordinary process may raise it again. 1000 bytes is far
    // below the 100000 to be written.
    limited.rlim_cur = 1000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const SaveOutcome outcome = WriteTextFile(path, std::string(100000, 'x'));
    // The limit covers every file the process writes, a test log included, so it is lifted before
    // any check can report.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);

    QVERIFY(!outcome.saved);
    QCOMPARE(outcome.reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(ReadAll(path), QByteArray("tabella di prima\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Traiettoria.xls"});
}

void TextFileTest::clipboardKeepsTheTextAsGiven()
{
    // Leading blanks, tabs and lone CRs are all in the sample, as these are what trimming or
    // line-end conversion would alter.
    const std::string text = "  Distanza in metri\t  Caduta in cm\r0\t\r\t";
    PutTextOnClipboard(text);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(text));
}

void TextFileTest::saveTable()
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    RecordingMessages messages;
    // The file and the clipboard get separate texts, here with and without the heading, so a
    // mix-up of the two would show.
    const bool saved = SaveTable(QStringLiteral("Traiettoria.xls"), "intestazione\r\na\tb\r\n",
                                 "a\tb", messages);
    QDir::setCurrent(before);
    QVERIFY(saved);
    QVERIFY(messages.shown.empty());
    QCOMPARE(ReadAll(dir.filePath(QStringLiteral("Traiettoria.xls"))),
             QByteArray("intestazione\r\na\tb\r\n"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\tb"));
}

// The table still reaches the clipboard; the file stays as it was and the box says why.
void TextFileTest::saveTableIntoReadOnlyFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Traiettoria.xls"));
    WriteEarlier(path, "tabella di prima\r\n");
    // An earlier test may have left its table on the clipboard; once it is cleared, the text found
    // at the end comes from this call.
    QGuiApplication::clipboard()->clear();
    RecordingMessages messages;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // This starts as true, so the false checked below can only come from SaveTable.
    bool saved = true;
    {
        const ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.usable()) {
            // QSKIP returns from the function, so the working directory has to be restored first.
            QDir::setCurrent(before);
            QSKIP("this process can write into any folder");
        }
        saved = SaveTable(QStringLiteral("Traiettoria.xls"), "nuova\r\n", "x\ty", messages);
    }
    QDir::setCurrent(before);
    QVERIFY(!saved);
    // SaveTable was given a bare name, yet the message shows the full path, so the user can tell
    // which folder refused the file.
    QCOMPARE(messages.lines(),
             QStringList{"[Salvataggio] Impossibile salvare il file \"" + path + "\": "
                         + QString::fromLocal8Bit(std::strerror(EACCES)) + ". (exclamation)"});
    QCOMPARE(ReadAll(path), QByteArray("tabella di prima\r\n"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x\ty"));
}

QTEST_MAIN(TextFileTest)
#include "text_file_test.moc"
