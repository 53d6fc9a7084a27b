#include <QCoreApplication>
#include <QTextStream>

#include "app/StartUp.h"
#include "core/Database.h"
#include "core/Err.h"
#include "core/Public_Dec.h"
#include "platform/Application.h"

namespace {

// kavrol --create-database "DRIVER=QPSQL;HOST=...;PORT=...;DATABASE=..." makes a new company's database on a
// server; the user and password come from KAVROL_DB_USER and KAVROL_DB_PASSWORD.
int createDatabase(int argc, char** argv, const QString& connectionString) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    try {
        kavrol::CreateServerDatabase(connectionString, qEnvironmentVariable("KAVROL_DB_USER"),
                                     qEnvironmentVariable("KAVROL_DB_PASSWORD"));
    } catch (const std::exception& e) {
        err << "The database could not be made: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (QLatin1String(argv[i]) == QLatin1String("--create-database"))
            return createDatabase(argc, argv, QString::fromLocal8Bit(argv[i + 1]));
    kavrol::KApplication app(argc, argv);
    kavrol::KApplication::setApplicationName(QStringLiteral("Kavrol"));
    kavrol::installErrorReporting();
    kavrol::quitWhenNoWindowIsLeft();
    kavrol::startKavrol(kavrol::StartOptions::fromArguments(app.arguments()));
    const int rc = app.exec();
    kavrol::shutDown();
    return rc;
}
