#include "core/PrintLines.h"

#include "core/Err.h"
#include "core/NumText.h"
#include "core/Settings.h"
#include "platform/TextFiles.h"

namespace kavrol {

namespace {

QString blanks(int count) {
    if (count < 0)
        raiseError(kErrInvalidProcedureCall, QStringLiteral("Kavrol"),
                   QStringLiteral("Invalid procedure call or argument"));
    return QString(count, QLatin1Char(' '));
}

}  // namespace

QString Align_Text(const QString& text, short width, int mode) {
    return guarded("Public_Dec", "Align_Text", QString(), [&] {
        if (width < 0)
            raiseError(kErrInvalidProcedureCall, QStringLiteral("Kavrol"),
                       QStringLiteral("Invalid procedure call or argument"));
        if (text.size() > width) return text.left(width);
        const int n = width - int(text.size());
        switch (mode) {
            case 0:
                return text + blanks(n);
            case 2:
                return blanks(n) + text;
            case 1: {
                const QString side = blanks(int(Round(n / 2.0)));
                return side + text + side;
            }
            default:
                return QString();
        }
    });
}

void Add_Line(int fileNumber, short count) {
    guarded("Public_Dec", "Add_Line", [&] {
        for (int i = 1; i <= count; ++i) {
            if (CONTROLS.DMPYN)
                PrintToFile(fileNumber, QString());
            else
                currentPrinter().Print(QString());
        }
    });
}

void Add_LineToObject(PrintObject& printObject, short count) {
    guarded("Public_Dec", "Add_LineToObject", [&] {
        for (int i = 1; i <= count; ++i) printObject.Print(QString());
    });
}

void PrintLine(bool textMode, int fileNumber, const QString& text) {
    guarded("Public_Dec", "PrintLine", [&] {
        if (textMode)
            PrintToFile(fileNumber, text);
        else
            currentPrinter().Print(text);
    });
}

void PrintLineToObject(PrintObject& printObject, const QString& text) {
    guarded("Public_Dec", "PrintLine", [&] { printObject.Print(text); });
}

void Print_Line(int fileNumber, const QString& text) {
    guarded("Public_Dec", "Print_Line",
            [&] { PrintToFile(fileNumber, blanks(gPrintLeftMargin) + text + blanks(gPrintRightMargin)); });
}

void Print_AtXY(PrintObject& printObject, double x, double y, const QString& fontName, bool bold, double fontSize,
                const QString& text) {
    printObject.setCurrentX(x);
    printObject.setCurrentY(y);
    printObject.setFontName(fontName);
    printObject.setFontBold(bold);
    printObject.setFontSize(fontSize);
    printObject.Print(text);
}

}  // namespace kavrol
