#include "sales/frmOfferCard.h"

#include <QLineEdit>

#include "core/Public_Dec.h"
#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterDef offerCardDef() {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    using F = MasterStep::Focus;
    const MasterMsg denied = titledMsg("Access denied", vbCritical, "Warning");
    const MasterMsg exceeded = captionMsg(" Discount exceeded ");
    MasterDef s;
    s.names = {"frmOfferCard", "Offer Card ", "OFFERCARDMASTER", "CardCode", "CardName", "CardID"};
    s.takeCode = [] { return clsCoding().OfferCard_Add(true); };
    s.controls = {
        "Label1", "Card ID && Name", "txtCardId", "txtCardName", "btnSearchSalesMan", "btnSalesManID", "lvwCard", 10,
        50};
    s.columns = {{"SI.No", 700}, {"CardCode", 0}, {"CardID", 1600}, {"CardName", 4100}, {"Dis (%)", 1200}};
    s.options = MasterOption::StatusBar | MasterOption::F4Asks | MasterOption::FixedOrder |
                MasterOption::ClearsSearchFlag | MasterOption::NoHandBack | MasterOption::SelectsAddedRow |
                MasterOption::PickFocusesId | MasterOption::NameAsTyped | MasterOption::IdUpperOnLeaving |
                MasterOption::CancelledPickStartsAdding;
    s.searchFocus = MasterDef::SearchFocus::Stay;
    s.trim = {.insert = true, .update = true, .list = true, .id = true};
    // No two cards share an ID, whatever its letter case and blanks: the bill finds a card by it.
    s.duplicates = MasterDef::Duplicates::Id;
    s.duplicateFocus = F::Id;
    s.percentLimit = {exceeded, true, true};
    s.saveSteps = {{C::AdminOrRights, denied, W::Adding},
                   {C::Admin, denied, W::Changing},
                   {C::EmptyId, captionMsg(" Card ID Should not be Empty "), W::Always, F::Id},
                   {C::EmptyName, captionMsg(" Card Name Should not be Empty "), W::Always, F::Name},
                   {C::PercentLimit, exceeded}};
    // Bills that name the card are not looked at: they keep its code.
    s.deleteSteps = {{C::Admin, denied}, {C::Listed}};
    s.texts = {captionMsg("Card ID already exists"),
               captionMsg(" Informations are Saved Successfully "),
               captionMsg(" Informations are Update Successfully "),
               MasterMsg(),
               captionMsg("Are u wish to Delete the Selected Item ", vbYesNo),
               MasterMsg(),
               captionMsg(" Information deleted Successfully "),
               captionMsg(" Deleted successfully ")};
    return s;
}
}  // namespace

frmOfferCard::frmOfferCard(QWidget* parent) : MasterScreen(offerCardDef(), parent) {
    setEscapeAsksExit(false);
    txtDisPercentage =
        addBox(MasterField::Kind::Number, "DisPercentage", 4, "Label2", "DisCount  %", "txtDisPercentage", 5);
    field(0).newText = QStringLiteral("0");
    field(0).nullText = QStringLiteral("0");
    field(0).foundFromRecord = true;
    finishSetup();
}

double frmOfferCard::Get_DisPercentage(long cardCode) {
    return guarded("frmOfferCard", "Get_DisPercentage", 0.0, [&] {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT DisPercentage FROM OFFERCARDMASTER WHERE CardCode = ?"), {qlonglong(cardCode)});
        if (rs.eof() || rs.Fields(0).isNull()) return 0.0;
        return rs.Fields(0).toDouble();
    });
}

}  // namespace kavrol
