#pragma once

#include "ui/screens/RegisterFieldWalker.h"

#include <QList>
#include <QModelIndex>
#include <QTableView>

// The least a register page does for its table: it notes every call and
// the view's current cell at that moment, so tests see when and from where
// the table handed over.
class RecordingFieldWalker : public RegisterFieldWalker
{
public:
    explicit RecordingFieldWalker(QTableView* view) : m_view(view) {}

    void tabToNextField() override { record(&next); }
    void tabToPreviousField() override { record(&previous); }
    void toggleClearedAt(int row) override { toggled << row; }
    bool focusNextPrevChild(bool forward) override
    {
        focusMoves << forward;
        return true;
    }

    int next = 0;
    int previous = 0;
    QList<int> toggled;
    QList<bool> focusMoves;
    // The current cell at each tabTo... call.
    QList<QModelIndex> cells;

private:
    void record(int* counter)
    {
        cells << m_view->currentIndex();
        ++*counter;
    }

    QTableView* m_view;
};
