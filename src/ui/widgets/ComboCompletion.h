#pragma once

class QComboBox;

// Category boxes of the transaction dialogs: editable without adding typed
// text as items, completing anywhere in an item's text, case-insensitive,
// in a popup. Choosing a completion selects the item of exactly that text.
namespace ComboCompletion {

void makeSearchable(QComboBox* box);

}
