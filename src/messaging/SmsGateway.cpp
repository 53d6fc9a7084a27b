#include "messaging/SmsGateway.h"

#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

SmsGatewayFactory& factory() {
    static SmsGatewayFactory made;
    return made;
}

}  // namespace

std::unique_ptr<SmsGateway> newSmsGateway() {
    if (factory()) return factory()();
    // The HTTP client comes with the gateway settings.
    throw RuntimeError(kErrInvalidProcedureCall, QStringLiteral("SmsGateway"),
                       QStringLiteral("No SMS gateway client is built yet"));
}

SmsGatewayFactory setSmsGatewayFactory(SmsGatewayFactory made) {
    SmsGatewayFactory previous = std::move(factory());
    factory() = std::move(made);
    return previous;
}

}  // namespace kavrol
