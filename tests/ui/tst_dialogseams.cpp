/*
 * Drives message boxes and file dialogs through answers queued beforehand, so no test waits for a
 * user. The queue and the record of what was shown are static, which is why init() clears them
 * before each test. A queued answer serves one call; without one, a box gives its default button
 * and a file dialog an empty name.
 */
#include "support/TestMain.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"

#include <QPushButton>

class TestDialogSeams : public QObject
{
    Q_OBJECT

private slots:
    void init() { MessageBox::clearShown(); FileDialog::clearAnswers(); }

    void queuedAnswersComeInOrder()
    {
        MessageBox::setNextAnswer(QMessageBox::No);
        MessageBox::setNextAnswer(QMessageBox::Yes);
        QCOMPARE(MessageBox::question(nullptr, "T1", "first"), QMessageBox::No);
        QCOMPARE(MessageBox::question(nullptr, "T2", "second"), QMessageBox::Yes);
        QCOMPARE(MessageBox::shownBoxes().size(), 2);
        QCOMPARE(MessageBox::lastShown().title, QString("T2"));
        QCOMPARE(MessageBox::lastShown().icon, QMessageBox::Question);
    }

    void unansweredBoxGivesDefaultInTestMode()
    {
        QVERIFY(MessageBox::testMode());
        QCOMPARE(MessageBox::question(nullptr, "T", "x", QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
                 QMessageBox::No);
        // No buttons are passed here, so the Ok comes from the default that warning() itself
        // supplies.
        QCOMPARE(MessageBox::warning(nullptr, "W", "x"), QMessageBox::Ok);
    }

    void customButtonByText()
    {
        QMessageBox box;
        box.setText("custom");
        auto* keep = box.addButton("&Keep", QMessageBox::RejectRole);
        auto* drop = box.addButton("Drop", QMessageBox::AcceptRole);
        box.setDefaultButton(keep);
        MessageBox::setNextAnswerText("Drop");
        QCOMPARE(MessageBox::exec(box), drop);
        // The queued text was used up by the call above, so the second run of the same box falls
        // back to its default button.
        QCOMPARE(MessageBox::exec(box), keep);
    }

    void fileAnswers()
    {
        FileDialog::setNextFileName("/tmp/a.zip");
        QCOMPARE(FileDialog::getSaveFileName(nullptr, "Export", "x.zip", "ZIP Files (*.zip)"), QString("/tmp/a.zip"));
        QCOMPARE(FileDialog::lastAsked().caption, QString("Export"));
        FileDialog::setNextFileNames({"/a.qif", "/b.qif"});
        QCOMPARE(FileDialog::getOpenFileNames(nullptr, "Q"), QStringList({"/a.qif", "/b.qif"}));
        // Unanswered in test mode: a cancel.
        QVERIFY(FileDialog::getOpenFileName(nullptr, "C").isEmpty());
    }
};

TALLIMOR_TEST_MAIN(TestDialogSeams)
#include "tst_dialogseams.moc"
