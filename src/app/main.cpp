#include "app/StartUp.h"
#include "core/Err.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    kavrol::KApplication app(argc, argv);
    kavrol::KApplication::setApplicationName(QStringLiteral("Kavrol"));
    kavrol::installErrorReporting();
    kavrol::quitWhenNoWindowIsLeft();
    kavrol::Start_Program(kavrol::StartOptions::fromArguments(app.arguments()));
    const int rc = app.exec();
    kavrol::Shut_Down();
    return rc;
}
