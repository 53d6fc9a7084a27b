#pragma once
// The start-up screen: fixes the start-up values, opens the data file (or offers a restore from a
// backup when it cannot), and hands over to the login after two and a half seconds or a click.
#include <QTimer>
#include <exception>

#include "platform/FormBase.h"

class QLabel;

namespace kavrol {

class frmSplashKD : public KForm {
    Q_OBJECT
  public:
    // createDataFile: make the data file from the built-in schema when there is none.
    explicit frmSplashKD(bool createDataFile = false, QWidget* parent = nullptr);

    void Form_Load();
    void Timer1_Timer();
    void Form_Click();

    QTimer Timer1;
    QLabel* lblVersion = nullptr;

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void handOver();
    // Says why the data file cannot be used and ends the program.
    void endWith(const QString& what, const QString& reason);
    static QString descriptionOf(const std::exception_ptr& failure);
    bool createDataFile_;
};

}  // namespace kavrol
