#include "ui/widgets/SmartAmountField.h"

#include "util/Money.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

namespace {

// More typed digits than this cannot be a register amount and would no
// longer fit in minor units.
constexpr int MaxImpliedDigits = 18;

}

SmartAmountField::SmartAmountField(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setDecimals(2);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void SmartAmountField::setCurrency(Currency currency)
{
    m_currency = currency;
    setDecimals(Money::isZeroDecimal(currency) ? 0 : 2);
    setPrefix(currencySymbol(currency) + QLatin1Char(' '));
}

qint64 SmartAmountField::minorPerUnit() const
{
    return Money::isZeroDecimal(m_currency) ? 1 : 100;
}

qint64 SmartAmountField::minorUnits() const
{
    return qRound64(value() * double(minorPerUnit()));
}

void SmartAmountField::setMinorUnits(qint64 units)
{
    setValue(double(units) / double(minorPerUnit()));
}

QString SmartAmountField::numberPart(const QString& text) const
{
    QString number = text;
    if (!prefix().isEmpty() && number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    return number.trimmed();
}

QChar SmartAmountField::decimalPoint() const
{
    const QString point = locale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

double SmartAmountField::valueFromText(const QString& text) const
{
    if (!Money::autoDecimalEnabled())
        return QDoubleSpinBox::valueFromText(text);
    // Every digit counts, the last ones being the minor units.
    return double(Money::parseImplied(numberPart(text), m_currency)) / double(minorPerUnit());
}

QValidator::State SmartAmountField::validate(QString& text, int& pos) const
{
    if (!Money::autoDecimalEnabled())
        return QDoubleSpinBox::validate(text, pos);
    // The spin box's own check reads the digits as a plain number and so
    // refuses a ninth digit long before the range is reached; judge the
    // amount the digits stand for instead.
    return validateImplied(numberPart(text));
}

QValidator::State SmartAmountField::validateImplied(const QString& number) const
{
    const bool negative = number.startsWith(QLatin1Char('-'));
    if (negative && minimum() >= 0)
        return QValidator::Invalid;
    int digits = 0;
    const QString group = locale().groupSeparator();
    for (qsizetype i = negative ? 1 : 0; i < number.size(); ++i) {
        const QChar ch = number.at(i);
        if (ch.isDigit())
            ++digits;
        else if (ch != decimalPoint() && ch != QLatin1Char('.') && ch != QLatin1Char(',') && !group.contains(ch))
            return QValidator::Invalid;
    }
    if (digits == 0)
        return QValidator::Intermediate;
    if (digits > MaxImpliedDigits)
        return QValidator::Invalid;
    const double amount = valueFromText(number);
    // More digits only make the amount larger in magnitude.
    if (amount > maximum() || (negative && amount < minimum()))
        return QValidator::Invalid;
    if (amount < minimum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void SmartAmountField::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty()) {
        QDoubleSpinBox::keyPressEvent(event);
        return;
    }
    const QChar c = text.at(0);
    const bool decimalKey = c == decimalPoint() || c == QLatin1Char('.') || c == QLatin1Char(',');
    if (decimalKey && Money::autoDecimalEnabled()) {
        event->accept();
        return;
    }
    if (decimalKey && selectCents()) {
        event->accept();
        return;
    }
    QDoubleSpinBox::keyPressEvent(event);
}

bool SmartAmountField::selectCents()
{
    QLineEdit* edit = lineEdit();
    const qsizetype point = edit->text().indexOf(decimalPoint());
    if (point < 0)
        return false;
    // The cents are selected: the digits typed next replace them, and the
    // spin box still refuses a third one.
    const QString text = edit->text();
    qsizetype end = point + 1;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    edit->setSelection(int(point + 1), int(end - point - 1));
    return true;
}
