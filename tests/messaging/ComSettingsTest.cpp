#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "messaging/GsmModem.h"
#include "messaging/frmComSettings.h"
#include "messaging/modComSettings.h"
#include "support/FakeModem.h"
#include "support/Fixture.h"
#include "support/Rows.h"

namespace kavrol::test {
namespace {

using namespace std::chrono_literals;

class ComSettingsTest : public KavrolTest {
  protected:
    QPointer<frmComSettings> form;

    void openForm() {
        form = new frmComSettings;
        form->Show();
        QApplication::setActiveWindow(form);
        form->Modem().poll = 150ms;
    }
    void reopen() {
        form->Unload();
        QApplication::processEvents();
        openForm();
    }
    template <class W = QWidget>
    W* control(const char* name) {
        W* w = form->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << "no control " << name;
        return w;
    }
    QComboBox* combo(const char* name) { return control<QComboBox>(name); }
    QLineEdit* box(const char* name) { return control<QLineEdit>(name); }
    QString label(const char* name) { return control<QLabel>(name)->text(); }
    QString log() { return control<QTextEdit>("txtLog")->toPlainText(); }
    void click(const char* name) { control<QPushButton>(name)->click(); }

    // What the control shows: a box's text, a list's text.
    QString shown(const char* name) {
        QWidget* w = control(name);
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
        return qobject_cast<QLineEdit*>(w)->text();
    }
    // Types into the control as the operator does, over what it holds.
    void type(const char* name, const QString& text) {
        QWidget* w = control(name);
        QLineEdit* edit = qobject_cast<QLineEdit*>(w);
        if (!edit) edit = qobject_cast<QComboBox*>(w)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void update() {
        messages.expect("Sucessfully updated");
        click("cmdSave");
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
        EXPECT_EQ(messages.shown().back().title, "Weighing Scale Setup");
    }
    QString errorLogged(const char* object) {
        return scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = ?", {QString::fromLatin1(object)}).toString();
    }
};

TEST_F(ComSettingsTest, TypedValuesAreStoredAndShownBack) {
    const struct {
        const char* control;
        const char* typed;
        const char* column;
        QVariant stored;
        const char* shownBack;
    } cases[] = {
        {"txtPhoneNumber", "+91 98765 43210", "PhoneNumber", 919876543210.0, "919876543210"},
        {"txtPhoneNumber2", "", "PhoneNumber2", 0.0, "0"},
        {"txtPhoneNumber6", "0044 207 946", "PhoneNumber6", 44207946.0, "44207946"},
        {"cmbPortNumber", "COM31", "PortNumber", 0, ""},
        {"cmbPortNumber", "COM4", "PortNumber", 4, "COM4"},
        {"cmbPortSpeed", "4800", "PortSpeed", 4800.0, "4800"},
        {"cmbDataBits", "7 bits", "DataBits", 7.0, "7"},
        {"cmbStopBits", "1.5", "StopBits", 1.5, "1.5"},
        {"cmbParity", "Even", "Parity", "N", "N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openForm();
        type(c.control, QString::fromLatin1(c.typed));
        update();
        const QVariant stored = scalar(QStringLiteral("SELECT %1 FROM COMSETTINGS").arg(QLatin1String(c.column)));
        if (c.stored.typeId() == QMetaType::QString)
            EXPECT_EQ(stored.toString(), c.stored.toString());
        else
            EXPECT_DOUBLE_EQ(stored.toDouble(), c.stored.toDouble());
        reopen();
        EXPECT_EQ(shown(c.control), QString::fromLatin1(c.shownBack));
        form->Unload();
    }
    EXPECT_EQ(GetPortSettings(), "4800,N,7,1.5");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM COMSETTINGS").toInt(), 1);
}

TEST_F(ComSettingsTest, TheReadersTakeTheRowAsItStandsAtEachCall) {
    EXPECT_EQ(GetPortNumber().toInt(), 0);
    EXPECT_EQ(GetPortSettings(), "19200,N,8,1");
    exec(
        "UPDATE COMSETTINGS SET PortNumber = 3, PortSpeed = 9600, Parity = 'E', DataBits = 7, StopBits = 2, "
        "PhoneNumber = 919876543210, PhoneNumber6 = 9123456780");
    EXPECT_EQ(GetPortNumber().toInt(), 3);
    EXPECT_EQ(GetPortSettings(), "9600,E,7,2");
    EXPECT_DOUBLE_EQ(GetPhoneNumber(), 919876543210.0);
    EXPECT_DOUBLE_EQ(GetPhoneNumber2(), 0);
    EXPECT_DOUBLE_EQ(GetPhoneNumber6(), 9123456780.0);

    // Empty columns: a null port, an empty place in the settings text, a number that reads as 0 (logged).
    exec("UPDATE COMSETTINGS SET PortNumber = NULL, Parity = NULL, PhoneNumber3 = NULL");
    EXPECT_TRUE(GetPortNumber().isNull());
    EXPECT_EQ(GetPortNumber().toInt(), 0);
    EXPECT_EQ(GetPortSettings(), "9600,,7,2");
    EXPECT_DOUBLE_EQ(GetPhoneNumber3(), 0);
    EXPECT_EQ(errorLogged("modComSettings"), "GetPhoneNumber3");

    exec("DELETE FROM COMSETTINGS");
    EXPECT_EQ(GetPortNumber().toInt(), 0);
    EXPECT_FALSE(GetPortNumber().isNull());
    EXPECT_EQ(GetPortSettings(), "19200,N,8,1");
    EXPECT_DOUBLE_EQ(GetPhoneNumber(), 0);
}

TEST_F(ComSettingsTest, LoadShowsTheStoredRow) {
    exec(
        "UPDATE COMSETTINGS SET PortNumber = 30, PortSpeed = 115200, DataBits = 7, StopBits = 2, "
        "PhoneNumber = 919876543210, PhoneNumber5 = 9123456780");
    openForm();
    EXPECT_EQ(form->Caption(), "Weighing Scale Setup");
    EXPECT_EQ(shown("cmbPortNumber"), "COM30");
    EXPECT_EQ(combo("cmbPortNumber")->count(), 30);
    EXPECT_EQ(shown("cmbPortSpeed"), "115200");
    EXPECT_EQ(shown("cmbDataBits"), "7");
    EXPECT_EQ(shown("cmbParity"), "N");
    EXPECT_EQ(shown("cmbStopBits"), "2");
    EXPECT_EQ(shown("txtPhoneNumber"), "919876543210");
    EXPECT_EQ(shown("txtPhoneNumber4"), "0");
    EXPECT_EQ(shown("txtPhoneNumber5"), "9123456780");
    form->Unload();

    // A port beyond the list leaves the port box empty; the others still load.
    exec("UPDATE COMSETTINGS SET PortNumber = 31");
    openForm();
    EXPECT_EQ(shown("cmbPortNumber"), "");
    EXPECT_EQ(shown("cmbPortSpeed"), "115200");
    EXPECT_EQ(shown("txtPhoneNumber5"), "9123456780");
    form->Unload();

    // An empty column ends the filling there: the boxes after it keep their design texts.
    exec("UPDATE COMSETTINGS SET PortNumber = 2, DataBits = NULL");
    openForm();
    EXPECT_EQ(shown("cmbPortNumber"), "COM2");
    EXPECT_EQ(shown("cmbPortSpeed"), "115200");
    EXPECT_EQ(shown("cmbDataBits"), "8");
    EXPECT_EQ(shown("cmbParity"), "None");
    EXPECT_EQ(shown("txtPhoneNumber"), "");
    EXPECT_EQ(errorLogged("frmComSettings"), "Form_Load");
}

TEST_F(ComSettingsTest, WithoutARowNothingIsStoredAndTheUpdateSaysSo) {
    exec("DELETE FROM COMSETTINGS");
    openForm();
    EXPECT_EQ(shown("cmbPortNumber"), "");
    EXPECT_EQ(shown("cmbPortSpeed"), "9600");
    EXPECT_EQ(shown("cmbDataBits"), "8");
    EXPECT_EQ(shown("cmbParity"), "None");
    EXPECT_EQ(shown("cmbStopBits"), "1");
    EXPECT_EQ(shown("txtPhoneNumber"), "");
    type("txtPhoneNumber", "9876543210");
    messages.expect("The settings could not be saved: the data file has no settings row.");
    click("cmdSave");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(messages.shown().back().title, "Weighing Scale Setup");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM COMSETTINGS").toInt(), 0);
}

TEST_F(ComSettingsTest, ASpeedThatIsNoNumberStoresNothing) {
    openForm();
    const Row before = tableRow("COMSETTINGS");
    type("cmbPortSpeed", "fast");
    type("txtPhoneNumber", "9876543210");
    click("cmdSave");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(changedColumns(before, tableRow("COMSETTINGS")).isEmpty());
    EXPECT_EQ(errorLogged("frmComSettings"), "cmdSave_Click");
}

TEST_F(ComSettingsTest, RestoreDefaultTouchesOnlyTheFourLineBoxes) {
    exec("UPDATE COMSETTINGS SET PortNumber = 4, PortSpeed = 4800, DataBits = 7, StopBits = 2, PhoneNumber = 98");
    openForm();
    const Row before = tableRow("COMSETTINGS");
    type("txtPhoneNumber2", "9123456780");
    click("cmdRestoreDefaults");
    EXPECT_EQ(shown("cmbPortSpeed"), "9600");
    EXPECT_EQ(shown("cmbDataBits"), "8");
    EXPECT_EQ(shown("cmbParity"), "N");
    EXPECT_EQ(shown("cmbStopBits"), "1");
    EXPECT_EQ(shown("cmbPortNumber"), "COM4");
    EXPECT_EQ(shown("txtPhoneNumber"), "98");
    EXPECT_EQ(shown("txtPhoneNumber2"), "9123456780");
    EXPECT_TRUE(changedColumns(before, tableRow("COMSETTINGS")).isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ComSettingsTest, TestConnectionAsksThePhoneOnTheChosenPort) {
    FakeModem phone;
    phone.plugInto(7);
    phone.answersAsPhone();
    FakeModem silent;
    silent.plugInto(8);
    openForm();

    // The chosen port; the buttons that start a dialogue wait for it to end.
    type("cmbPortNumber", "COM7");
    bool lockedMeanwhile = false;
    QTimer::singleShot(50ms, form, [&] {
        lockedMeanwhile = !control("cmdTestConnection")->isEnabled() && !control("cmdAutoDetect")->isEnabled();
    });
    click("cmdTestConnection");
    EXPECT_TRUE(lockedMeanwhile);
    EXPECT_TRUE(control("cmdTestConnection")->isEnabled());
    EXPECT_EQ(label("lblStatus"), "Suceed");
    EXPECT_EQ(phone.received(), "AT\r\n");
    EXPECT_FALSE(form->Modem().isPortOpen());
    EXPECT_TRUE(messages.shown().empty());

    // No answer: the reason, then the screen's own message; the status keeps its success.
    type("cmbPortNumber", "COM8");
    messages.expect("No answer from phone").expect("Unable to Connect the Mobile");
    click("cmdTestConnection");
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Critical);
    EXPECT_EQ(messages.shown()[0].title, applicationTitle());
    EXPECT_EQ(messages.shown()[1].icon(), MsgIcon::Critical);
    EXPECT_EQ(messages.shown()[1].title, "Weighing Scale Setup");
    EXPECT_EQ(label("lblStatus"), "Suceed");
    EXPECT_EQ(silent.received(), "AT\r\n");
    EXPECT_FALSE(form->Modem().isPortOpen());

    // A port the installation names no device for cannot be opened.
    messages.clear();
    type("cmbPortNumber", "COM9");
    messages.expect("Unable to Connect the Mobile");
    click("cmdTestConnection");
    ASSERT_EQ(messages.shown().size(), 1u);

    // The log grows with every test that reached the phone.
    const QString text = log();
    EXPECT_EQ(text.count(" << AT\n"), 2);
    EXPECT_TRUE(text.contains(" >> \nOK\n"));
    EXPECT_TRUE(text.contains(" No answer from phone\n"));
}

TEST_F(ComSettingsTest, TheTestTakesTheStoredSettingsAndAutoDetectItsOwn) {
    FakeModem phone;
    phone.plugInto(7);
    phone.answersAsPhone();
    // A speed the port refuses is stored; the box shows another.
    exec("UPDATE COMSETTINGS SET PortSpeed = 0");
    openForm();
    type("cmbPortNumber", "COM7");
    type("cmbPortSpeed", "19200");
    messages.expect("Unable to Connect the Mobile");
    click("cmdTestConnection");
    EXPECT_EQ(messages.shown().back().title, "Weighing Scale Setup");
    EXPECT_EQ(label("lblStatus"), "");
    EXPECT_TRUE(phone.received().isEmpty());

    click("cmdAutoDetect");
    EXPECT_EQ(label("lblAutoStatus"), "Suceed");
    EXPECT_EQ(label("lblComPort"), "COM7");
    EXPECT_EQ(phone.received(), "AT\r\n");
    EXPECT_FALSE(form->Modem().isPortOpen());
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(ComSettingsTest, CloseAsksFirst) {
    openForm();
    messages.expect("Are you sure to Exit ?", vbNo);
    click("cmdClose");
    EXPECT_FALSE(form->isUnloaded());
    messages.expect("Are you sure to Exit ?", vbYes);
    click("cmdClose");
    EXPECT_TRUE(!form || form->isUnloaded());
}

}  // namespace
}  // namespace kavrol::test
