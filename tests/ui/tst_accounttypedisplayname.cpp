/*
 * Turns the stored account type texts into an account type with accountTypeFromString() and that
 * into a label with accountTypeDisplayName(), then compares the label with the one expected.
 */
#include "support/TestMain.h"
#include "ui/AccountTypeDisplayName.h"

class TestAccountTypeDisplayName : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("checking") << "checking" << "Checking";
        QTest::newRow("savings") << "savings" << "Savings";
        // The one row where more than the first letter changes: the underscore of "credit_card"
        // becomes a space.
        QTest::newRow("credit card") << "credit_card" << "Credit Card";
        QTest::newRow("cash") << "cash" << "Cash";
        QTest::newRow("investment") << "investment" << "Investment";
        QTest::newRow("other") << "other" << "Other";
    }

    // From the stored type text, as the account summary reads it.
    void names()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(accountTypeDisplayName(accountTypeFromString(stored)), shown);
    }
};

TALLIMOR_TEST_GUILESS_MAIN(TestAccountTypeDisplayName)
#include "tst_accounttypedisplayname.moc"
