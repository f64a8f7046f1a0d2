#pragma once

#include "util/Currency.h"

#include <QDoubleSpinBox>

// A spin box for money. With the process-wide auto-decimal mode on, typed
// digits are read with an implied decimal point (1234 is 12.34); the mode
// is read at every keystroke, so a change in the preferences takes effect
// without rebuilding the field. Range and, without a currency, prefix are
// the caller's.
class SmartAmountField : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit SmartAmountField(QWidget* parent = nullptr);

    // Decimals and prefix of the currency: "$ 12.34", "¥ 1234".
    void setCurrency(Currency currency);
    Currency currency() const { return m_currency; }

    // The value in the currency's minor units (cents, whole yen), rounded.
    qint64 minorUnits() const;
    void setMinorUnits(qint64 units);

    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Minor units per whole unit: 100, or 1 for a currency without decimals.
    qint64 minorPerUnit() const;
    QString numberPart(const QString& text) const;
    QChar decimalPoint() const;
    QValidator::State validateImplied(const QString& number) const;
    bool selectCents();

    Currency m_currency = Currency::USD;
};
