#include "app/StartUp.h"

#include <QFileInfo>

#include "app/frmMainKD.h"
#include "core/Public_Dec.h"
#include "platform/MsgBox.h"

namespace kavrol {

StartOptions StartOptions::fromArguments(const QStringList& arguments) {
    StartOptions o;
    o.createDataFile = arguments.contains(QStringLiteral("--create-data-file"));
    return o;
}

frmMainKD* Start_Program(const StartOptions& options) {
    gEditionCode = 2;
    Assign_memVariables();
    try {
        const bool onFile = ConnectionSpec::parse(gConnectionString).driver == QLatin1String("QSQLITE");
        if (options.createDataFile && onFile && !QFileInfo::exists(gDataFile)) CreateDataFile(gDataFile);
        if (!gConnection.isOpen()) gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    } catch (...) {
        // Without a connection there is no error log to write to: the message is all there is.
        Err.setFrom(std::current_exception());
        const QString description = Err.Description;
        Err.Clear();
        MsgBox(QStringLiteral("The data file could not be opened: ") + description, vbCritical, QStringLiteral("Kavrol"));
        return nullptr;
    }
    auto* main = new frmMainKD;
    main->setAttribute(Qt::WA_DeleteOnClose);
    gMainForm = main;
    main->show();
    return main;
}

void Shut_Down() { gConnection.Close(); }

}  // namespace kavrol
