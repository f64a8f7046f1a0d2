#pragma once

#include "util/Currency.h"

#include <QDoubleSpinBox>

#include <optional>

// A spin box for money. With the process-wide auto-decimal mode on, typed
// digits are read with an implied decimal point (1234 is 12.34); the mode
// is read at every keystroke, so a change in the preferences takes effect
// without rebuilding the field. Without a currency, the prefix is the
// caller's. The range is the forms' amount bound in the field's currency,
// from zero unless the field is signed.
//
// An amount set through setMinorUnits() is held as given: a change of
// currency shows it in the new currency's decimals without losing what was
// set or typed, and minorUnits() converts it once. A stored amount beyond
// the bound (typing in the register, an import or a sync can store one) is
// shown read-only and read back unchanged.
class SmartAmountField : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit SmartAmountField(QWidget* parent = nullptr);

    // The largest amount a form takes, in minor units of the currency:
    // 99,999,999.99, or 99,999,999 in a currency without minor units.
    static qint64 maximumMinorUnits(Currency currency);

    // Decimals, prefix and bound of the currency: "$ 12.34", "¥ 1234".
    void setCurrency(Currency currency);
    Currency currency() const { return m_currency; }

    // Takes amounts down to minus the bound as well.
    void setSigned(bool allowNegative);

    // The value in the currency's minor units (cents, whole yen), rounded.
    qint64 minorUnits() const;
    void setMinorUnits(qint64 units);
    // True while the field shows a stored amount beyond the bound.
    bool holdsStoredAmount() const { return m_holdsStored; }

    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // An amount as it was set or typed, in the currency it was given in.
    struct Kept {
        qint64 units = 0;
        Currency currency = Currency::USD;
    };

    // Minor units per whole unit: 100, or 1 for a currency without decimals.
    qint64 minorPerUnit() const;
    QString numberPart(const QString& text) const;
    QChar decimalPoint() const;
    QValidator::State validateImplied(const QString& number) const;
    bool selectCents();
    qint64 keptInCurrency() const;
    void showKept();
    void applyRange(qint64 shownUnits);
    void onValueChanged();

    Currency m_currency = Currency::USD;
    bool m_signed = false;
    std::optional<Kept> m_kept;
    bool m_holdsStored = false;
    // Set while the field shows its kept amount, so that showing it does
    // not count as a new value.
    bool m_showing = false;
};
