#pragma once
// The batch list (grdBatch) of the sales screens: the stock of each batch of an item, opening rows first,
// then the purchase groups by expiry.
#include <QString>

#include "engine/SalesDocument.h"

namespace kavrol {

// Lists the batches whose number begins with batchText (every batch when it is empty). billMode is the
// bill's series.
void Find_Restore_BatchStock(int itemCode, const QString& batchText, SalesDocument& form, bool lineEditing,
                             int billMode);

}  // namespace kavrol
