/*
 * Checks the words shown for account types, in English and in four translations. Both tests begin
 * with the stored type text and turn it into a type with accountTypeFromString() before asking for
 * its name, which is the path stored data takes to the screen.
 */
#include "support/InterfaceLanguage.h"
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
        // The one stored word that differs from its shown name by more than a capital: an
        // underscore in storage, a space on screen.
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

    void translatedNames_data()
    {
        // One row holds all six names of a language, so their order has to match the list of
        // stored words in translatedNames().
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("shown"); // checking, savings, credit_card, cash, investment, other
        QTest::newRow("es") << "es"
                            << QStringList({"Cuenta corriente", "Ahorros", QString::fromUtf8("Tarjeta de crédito"),
                                            "Efectivo", QString::fromUtf8("Inversión"), "Otra"});
        QTest::newRow("de") << "de"
                            << QStringList({"Girokonto", "Sparkonto", "Kreditkarte", "Bargeld", "Depot", "Sonstiges"});
        QTest::newRow("fr") << "fr"
                            << QStringList({"Compte courant", QString::fromUtf8("Épargne"), QString::fromUtf8("Carte de crédit"),
                                            QString::fromUtf8("Espèces"), "Placements", "Autre"});
        QTest::newRow("ja") << "ja"
                            << QStringList({QString::fromUtf8("普通預金"), QString::fromUtf8("貯蓄預金"),
                                            QString::fromUtf8("クレジットカード"), QString::fromUtf8("現金"),
                                            QString::fromUtf8("投資"), QString::fromUtf8("その他")});
    }

    // The names speak the interface language; the stored words do not change.
    void translatedNames()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, shown);
        // Stays alive until the end of the function, so the names below are read while this
        // language is set. The check after it stops the test when the translation did not load,
        // instead of comparing untranslated names.
        const InterfaceLanguage interface(language);
        QVERIFY(interface.isLoaded());
        QStringList names;
        for (const char* stored : {"checking", "savings", "credit_card", "cash", "investment", "other"}) {
            const AccountType type = accountTypeFromString(QLatin1String(stored));
            // Turning the type back into text has to give the same word in each language, or data
            // written under one language could not be read under another.
            QCOMPARE(accountTypeToString(type), QLatin1String(stored));
            names << accountTypeDisplayName(type);
        }
        // Compared as a whole list, so a failure names the first position that differs.
        QCOMPARE(names, shown);
    }
};

TALLIMOR_TEST_GUILESS_MAIN(TestAccountTypeDisplayName)
#include "tst_accounttypedisplayname.moc"
