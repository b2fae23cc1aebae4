/*
 * Drives the file dialog through the service and checks both its set-up and the path it returns.
 * The service call blocks until the dialog closes, so each test first queues its answers in a
 * ModalScript, which acts on the dialogs as they appear. Afterwards the returned path is compared
 * and the script must have run to its end.
 */
#include "app/services/open_file_dialog.h"
#include "support/modal_script.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

// The system dialog as the program asks for it, answered through its own widgets.
class OpenFileDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void chooseExistingFile();
    void cancel();
};

namespace {

// The object name is the one Qt gives the entry of its own dialog; a native system dialog has no
// such child. Return then acts like the accept button.
void TypeName(QDialog& dialog, const QString& name)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// Only an existing file is accepted; a name typed without an extension gets the default one.
void OpenFileDialogTest::chooseExistingFile()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("cartucce.db")));
    // Opening for writing creates the file; it may stay empty, since only its existence counts.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const OpenFileRequest request{
        .title = QStringLiteral("Apri il database da modificare"),
        .filters = {QStringLiteral("Database SQLite (*.db)"),
                    QStringLiteral("Tutti i tipi di files (*)")},
        .defaultSuffix = QStringLiteral("db"),
        .initialPath = file.fileName()};
    ModalScript script;
    script.then("QFileDialog", [&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        QCOMPARE(files.windowTitle(), request.title);
        QVERIFY(files.isModal());
        QCOMPARE(files.fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(files.nameFilters(), request.filters);
        QCOMPARE(files.selectedNameFilter(), request.filters.front());
        QCOMPARE(files.directory().absolutePath(), folder.path());
        // Return on a missing name opens the refusal box while this step is still running. The
        // next step dismisses it, and only then does control come back here with the dialog still
        // open.
        TypeName(dialog, QStringLiteral("assente.db"));
        QVERIFY(files.isVisible());
        // The default suffix turns this into cartucce.db, the file created above.
        TypeName(dialog, QStringLiteral("cartucce"));
    });
    script.then("", [](QDialog& refusal) {  // the dialog's own message for a missing file
        QVERIFY(qobject_cast<QMessageBox*>(&refusal));
        refusal.reject();
    });
    SystemOpenFileDialog service;
    QCOMPARE(service.chooseExistingFile(request), std::optional<QString>(file.fileName()));
    QVERIFY(script.done());
    QCOMPARE(script.unexpected, QStringList());
}

void OpenFileDialogTest::cancel()
{
    ModalScript script;
    script.then("QFileDialog", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    SystemOpenFileDialog service;
    // Cancelling gives no value at all, which differs from an empty path.
    QCOMPARE(service.chooseExistingFile({}), std::nullopt);
    QVERIFY(script.done());
}

QTEST_MAIN(OpenFileDialogTest)
#include "open_file_dialog_test.moc"
