#pragma once
// The run-time globals: one record of program-wide variables that screens and modules read directly.
// Nothing of it is saved between runs. Reset_RunTimeGlobals() puts every variable back to its zero state
// (tests start from it); add every new variable there too.
#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/Database.h"

namespace kavrol {

// Identity of the run.
inline constexpr int kBuiltInUserCode = 100001;
inline int gUserCode = 0;
inline short gUserType = 0;
inline QString gUserName;
inline QString gLoginName;
inline QDate gWorkingDate;
inline int gCounterCode = 0;
inline short gEditionCode = 0;
inline int BuiltInUserCode = 0;

// Data folder, data file and connection.
inline QString gAppPath;  // the program's data folder: KAVROL_HOME, else the executable's folder
inline QString gDataFile;
inline QString gConnectionString;
inline QString gDbUser;
inline QString gDbPassword;
// One per thread: a connection serves only the thread that opened it.
inline thread_local Connection gConnection;

// Form references (setting one does not open the form).
inline QPointer<QWidget> gLoginForm;
inline QPointer<QWidget> gMainForm;
inline QString gProductForm;

// Company texts.
inline QString gCoName, gCoShortName, gCoMessage01;
inline QString gCoAdd1, gCoAdd2, gCoAdd3, gCoAdd4, gCoAdd5;
inline QString gCoPhone1, gCoPhone2, gCoGST, gCoCST, gCoRange;
inline QString gCoFaxNumber, gCoEMailID, gCoWebPage;

// Hand-over slots of the pick-lists, look-ups and master screens.
inline QString gSearchSQL;
inline Binds gSearchBinds;  // the values of gSearchSQL's placeholders
inline bool gSearchActive = false;
inline bool gSearchActive2 = false;
// What the look-ups hand over is the thread's own, as its connection is.
inline thread_local int gLookupCode = 0;
inline thread_local QString gLookupName;
inline thread_local QString gLookupRef;
inline QString gLookupNo;
inline QString gSearchRefField, gSearchNameField, gSearchCodeField, gSearchTable, gSearchCondition;
inline Binds gSearchConditionBinds;  // the values of gSearchCondition's placeholders
inline int gLocationCode = 0;
inline bool gDialogOk = false;
inline QString gNewName;
inline int gNewMasterCode = 0;
inline QString gNewRefName;
inline int gNewCode = 0;
inline thread_local int gDocNo = 0;  // the bare running number of the last document number drawn (per thread)
inline short gPassPromptTarget = 0;

// Filter codes of report and maintenance screens.
inline int gItemCode = 0, gSuppCode = 0, gSalesManCode = 0, gItemGroupCode = 0, gStateCode = 0, gDoctorCode = 0,
           gAcCode = 0;

// Units of the current item.
inline short gSubQuantity = 0;
inline bool gSubQtyYN = false;
inline short gFormatDigits = 0;
inline QString gQtyFormat;

// The godown of the godown dialog's row being allocated; it keeps the last row's code afterwards.
inline int gGodownCode = 0;

// Discount of the customer's last sale of the item (set by Last_SaleRate).
inline double gLastDiscountPercent = 0;

// The sales bill's net amount before the round-off, for the sign of the round-off on the text bill.
inline double gNetAmountBeforeRound = 0;

// Report and loop helpers.
inline short gReportWidth = 0;
inline int gLoopIndex = 0;

// Also puts the settings record back (resetSettings).
void Reset_RunTimeGlobals();

// The start-up values: data folder, data file, connection text, data-file user and password,
// working date and the built-in administrator as the user.
void Assign_memVariables();

// The data folder: KAVROL_HOME when set, else the folder of the executable.
QString dataFolder();

// This computer's name, as the billing counters are told apart by it; empty text after a failure.
QString Get_SysName();

// Looks a row up by its key column and hands its first three columns to gLookupCode, gLookupName and
// gLookupRef. number 0 means: compare the key with text. Table and column come from the program's own
// code and are checked against the schema.
bool GetData(const QString& table, const QString& field, int number, const QString& text);
// The same for tables whose first column is text: fills gLookupName and gLookupRef only.
bool GetData1(const QString& table, const QString& field, int number, const QString& text);

}  // namespace kavrol
