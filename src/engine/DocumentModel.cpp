#include "engine/DocumentModel.h"

namespace kavrol {

DocumentModel::DocumentModel(const QString& formName, DocumentControls::Foot foot, QObject* parent)
    : QObject(parent), controls_(formName, foot) {}

void DocumentModel::setMode(Mode mode) { update(mode_, mode); }
void DocumentModel::setNumber(const QString& number) { update(number_, number); }
void DocumentModel::setDate(const QDate& date) { update(date_, date); }
void DocumentModel::setPartyCode(int code) { update(partyCode_, code); }
void DocumentModel::setSeries(int series) { update(series_, series); }
void DocumentModel::setVAT(bool vat) { update(controls_.isVAT, vat); }

}  // namespace kavrol
