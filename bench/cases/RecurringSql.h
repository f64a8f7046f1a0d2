#pragma once

#include <QDate>
#include <QString>

struct RecurringTransaction;

// RecurringRepository's statements written out for the sqlite3 shell: the
// same columns, the same conditions. Keep them in step with the repository.
namespace RecurringSql {

// The items the hourly auto-posting has to post by today: active, live,
// auto-posted and due within their lead days (at most sixty).
QString dueForAutoPostSelect(const QDate& today);

// RecurringRepository::update of the item as it stands, with its values
// written in.
QString update(const RecurringTransaction& item);

}
