#include <QFile>

#include "core/Database.h"
#include "core/Installation.h"
#include "platform/TextFiles.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class InstallationTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        qunsetenv("KAVROL_ERRORLOG_PASSWORD");
    }
    void TearDown() override {
        setPortDevice("LPT1", QString());
        KavrolTest::TearDown();
    }
    // Kavrol.ini as a user writes it in a text editor.
    QString writeIni(const QByteArray& text) {
        const QString path = folder() + "/Kavrol.ini";
        QFile ini(path);
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(text);
        ini.close();
        return path;
    }
};

TEST_F(InstallationTest, TheConfigurationOfTheReadmeWorksAsWritten) {
    writeIni(R"([Database]
ConnectionString=DRIVER=QPSQL;HOST=server;PORT=5432;DATABASE=kavrol
User=admin
Password=...

[Ports]
LPT1=/dev/usb/lp0

[ErrorLog]
Password=kvlerr08          ; protects the sheet of the exported error log (KAVROL_ERRORLOG_PASSWORD wins)
[Programs]
Calculator=gnome-calculator ; started by the calculator button of the main tool bar
[Support]
Web=www.kavrol.in          ; shown by Help
Mail=support@kavrol.in     ; where the exported error log is to be sent
)");
    Assign_memVariables();
    EXPECT_EQ(gConnectionString, "DRIVER=QPSQL;HOST=server;PORT=5432;DATABASE=kavrol");
    const ConnectionSpec spec = ConnectionSpec::parse(gConnectionString);
    EXPECT_EQ(spec.driver, "QPSQL");
    EXPECT_EQ(spec.host, "server");
    EXPECT_EQ(spec.port, 5432);
    EXPECT_EQ(spec.database, "kavrol");
    EXPECT_EQ(gDbUser, "admin");
    EXPECT_EQ(gDbPassword, "...");
    EXPECT_EQ(portDevice("LPT1"), "/dev/usb/lp0");
    EXPECT_EQ(ErrorLogPassword(), "kvlerr08");
    EXPECT_EQ(CalculatorProgram(), "gnome-calculator");
    EXPECT_EQ(SupportWebAddress(), "www.kavrol.in");
    EXPECT_EQ(SupportMailAddress(), "support@kavrol.in");
}

TEST_F(InstallationTest, ValuesKeepTheirSemicolonsAndLoseTheirCommentsAndQuotes) {
    const struct {
        const char* text;
        const char* key;
        const char* expected;
    } cases[] = {
        {"[Database]\nConnectionString=\"DRIVER=QPSQL;HOST=server;PORT=5432;DATABASE=kavrol\"\n",
         "Database/ConnectionString", "DRIVER=QPSQL;HOST=server;PORT=5432;DATABASE=kavrol"},
        {"[ErrorLog]\nPassword=ab;cd ; a note\n", "ErrorLog/Password", "ab;cd"},
        {"[ErrorLog]\nPassword=\"ab ; cd\"   ; a note\n", "ErrorLog/Password", "ab ; cd"},
        {"[ErrorLog]\nPassword=ab;cd\t; after a tab\n", "ErrorLog/Password", "ab;cd"},
        {"[ErrorLog]\nPassword= ; only a note\n", "ErrorLog/Password", ""},
        {"[ErrorLog]\nPassword=ab#cd\n", "ErrorLog/Password", "ab#cd"},
        // Sections and keys in any case, blanks around them, Windows line ends.
        {"\r\n  [ support ]\r\n  MAIL  =  help@shop.in  \r\n", "Support/Mail", "help@shop.in"},
        {"[Support]\nWeb=www.a.in\nWeb=www.b.in\n", "Support/Web", "www.b.in"},
        // Whole-line comments and keys of another section give nothing.
        {"[Programs]\n; Calculator=galculator\n# Calculator=kcalc\n", "Programs/Calculator", "(none)"},
        {"[Support]\nPassword=x\n", "ErrorLog/Password", "(none)"},
    };
    for (const auto& c : cases) {
        const IniFile ini(writeIni(c.text));
        EXPECT_EQ(ini.value(c.key, "(none)"), c.expected) << c.text;
    }
    writeIni("[ports]\nlpt1=/dev/usb/lp1 ; the counter's printer\n");
    Assign_memVariables();
    EXPECT_EQ(portDevice("LPT1"), "/dev/usb/lp1");
    EXPECT_EQ(IniFile(folder() + "/missing.ini").value("Ports/LPT1", "(none)"), "(none)");
}

}  // namespace
}  // namespace kavrol::test
