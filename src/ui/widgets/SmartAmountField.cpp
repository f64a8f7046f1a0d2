#include "ui/widgets/SmartAmountField.h"

#include "util/Money.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// More typed digits than this cannot be a register amount and would no
// longer fit in minor units.
constexpr int MaxImpliedDigits = 18;

// The forms' bound in whole units, in every currency.
constexpr qint64 MaximumWholeUnits = 99999999;

qint64 perUnit(Currency currency)
{
    return Money::isZeroDecimal(currency) ? 1 : 100;
}

// The same amount in another currency's minor units: 1234.56 dollars are
// 1235 yen, and 1235 yen are 1235.00 dollars.
qint64 convertUnits(qint64 units, Currency from, Currency to)
{
    const qint64 fromPer = perUnit(from);
    const qint64 toPer = perUnit(to);
    if (fromPer == toPer)
        return units;
    if (fromPer > toPer) {
        const qint64 factor = fromPer / toPer;
        const qint64 magnitude = Money::abs(units);
        const qint64 rounded = magnitude / factor + (magnitude % factor >= factor / 2 ? 1 : 0);
        return units < 0 ? -rounded : rounded;
    }
    const qint64 factor = toPer / fromPer;
    const qint64 limit = std::numeric_limits<qint64>::max() / factor;
    return qBound(-limit, units, limit) * factor;
}

}

SmartAmountField::SmartAmountField(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    // Amounts are read and written with a point and no grouping in every
    // interface language, as the register writes them.
    setLocale(QLocale::c());
    setDecimals(2);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    applyRange(0);
    connect(this, &QDoubleSpinBox::valueChanged, this, &SmartAmountField::onValueChanged);
}

qint64 SmartAmountField::maximumMinorUnits(Currency currency)
{
    return MaximumWholeUnits * perUnit(currency) + (perUnit(currency) - 1);
}

void SmartAmountField::setCurrency(Currency currency)
{
    // What is shown is kept as it was given, so fewer decimals on the way
    // round nothing away for good.
    if (!m_kept)
        m_kept = Kept{minorUnits(), m_currency};
    m_currency = currency;
    setPrefix(currencySymbol(currency) + QLatin1Char(' '));
    showKept();
}

void SmartAmountField::setSigned(bool allowNegative)
{
    m_signed = allowNegative;
    if (m_kept)
        showKept();
    else
        applyRange(minorUnits());
}

qint64 SmartAmountField::minorPerUnit() const
{
    return perUnit(m_currency);
}

qint64 SmartAmountField::keptInCurrency() const
{
    const qint64 units = convertUnits(m_kept->units, m_kept->currency, m_currency);
    if (m_holdsStored)
        return units;
    const qint64 bound = maximumMinorUnits(m_currency);
    return qBound(m_signed ? -bound : qint64(0), units, bound);
}

qint64 SmartAmountField::minorUnits() const
{
    if (m_kept)
        return keptInCurrency();
    return qRound64(value() * double(minorPerUnit()));
}

void SmartAmountField::setMinorUnits(qint64 units)
{
    m_kept = Kept{units, m_currency};
    m_holdsStored = Money::abs(units) > maximumMinorUnits(m_currency);
    showKept();
}

void SmartAmountField::showKept()
{
    const qint64 units = keptInCurrency();
    m_showing = true;
    // Decimals before the range: fewer decimals would round the bounds up.
    setDecimals(Money::isZeroDecimal(m_currency) ? 0 : 2);
    applyRange(units);
    setValue(double(units) / double(minorPerUnit()));
    setReadOnly(m_holdsStored);
    m_showing = false;
}

void SmartAmountField::applyRange(qint64 shownUnits)
{
    const qint64 bound = qMax(maximumMinorUnits(m_currency), Money::abs(shownUnits));
    const double top = double(bound) / double(minorPerUnit());
    setRange(m_signed || shownUnits < 0 ? -top : 0.0, top);
}

// Typing, the arrows or a caller's setValue() give a new amount: the one
// kept is no longer what the field holds.
void SmartAmountField::onValueChanged()
{
    if (m_showing || !m_kept)
        return;
    m_kept.reset();
    if (m_holdsStored) {
        m_holdsStored = false;
        setReadOnly(false);
        applyRange(minorUnits());
    }
}

QString SmartAmountField::numberPart(const QString& text) const
{
    // The prefix goes first so that a minus, which the spin box writes after it, ends up at the
    // front, where validateImplied looks for it.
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
    // A point already in the text does not matter: typing 5 after "12.34" gives "12.345", read as
    // 12345 minor units, or 123.45.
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
    // A minus can only be typed once the minimum is below zero.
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
    // An empty field or a lone minus must pass as unfinished, or the user could not clear the
    // field and type anew.
    if (digits == 0)
        return QValidator::Intermediate;
    if (digits > MaxImpliedDigits)
        return QValidator::Invalid;
    const double amount = valueFromText(number);
    // More digits only make the amount larger in magnitude.
    if (amount > maximum() || (negative && amount < minimum()))
        return QValidator::Invalid;
    // Still too small, but further digits may bring it up to the minimum.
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
