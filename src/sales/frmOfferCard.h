#pragma once
// The offer card master "Offer Card ": the discount cards that a sales bill may name (OFFERCARDMASTER), each
// with its ID, name and discount percentage. Shown beside the other screens from the main menu.
#include "masters/MasterForm.h"

namespace kavrol {

class frmOfferCard : public MasterScreen<frmOfferCard> {
  public:
    explicit frmOfferCard(QWidget* parent = nullptr);

    // The discount percentage of the card; 0 when no card has the code or its percentage is empty.
    static double Get_DisPercentage(long cardCode);

    QLineEdit* txtDisPercentage;
};

}  // namespace kavrol
