#pragma once

#include "cases/LedgerSession.h"
#include "data/SearchFilters.h"
#include "lib/TimedCase.h"

// TransactionRepository::search against the same full-text statement in
// the shell. The subclass gives the search text, the match expression the
// repository builds from it, and the filters.
class SearchCase : public TimedCase
{
public:
    SearchCase(const QString& text, const QString& matchExpression, const SearchFilters& filters);

protected:
    bool setUp(const BenchContext& context) override;
    Measure ours(const BenchContext& context) override;
    Measure floor(const BenchContext& context) override;

private:
    QString select() const;

    QString m_text;
    QString m_match;
    SearchFilters m_filters;
    LedgerSession m_session;
};
