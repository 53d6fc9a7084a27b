#pragma once
// The godown-wise allocation of the sales bill's lines: the operator spreads a line over the godowns in the
// godown dialog, and each godown's share is taken from that godown's purchase lots. It runs only with
// gEditionCode 3 and CONTROLS.GodownRequired on, which this system's edition never has. The routines are
// members of SalesLineEntry; they read the dialog's figures from GodownShares, so that they run without it.
#include <QString>

#include "platform/GridModel.h"

namespace kavrol {

// The godown dialog's figures once the operator accepted them (frmGodownItems): its grid, row 0 the
// heading and one row per godown, and the line's batch number that its lblBatchNo shows.
struct GodownShares {
    // The godown code (hidden) and the share typed for the godown, in the shown form.
    enum Column { GodCode = 1, Quantity = 5 };

    const GridModel& grdItem;
    QString lblBatchNo;
};

// gEditionCode 3 with CONTROLS.GodownRequired on.
bool godownAllocationOn();

}  // namespace kavrol
