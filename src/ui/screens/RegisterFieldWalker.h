#pragma once

// What the register table asks of the page that owns it: the walk along
// the fields of a row, the cleared toggle and the page's own Tab handling
// between the two lines of the payee editor. The page derives from it.
class RegisterFieldWalker
{
public:
    virtual ~RegisterFieldWalker() = default;

    virtual void tabToNextField() = 0;
    virtual void tabToPreviousField() = 0;
    virtual void toggleClearedAt(int row) = 0;
    virtual bool focusNextPrevChild(bool next) = 0;
};
