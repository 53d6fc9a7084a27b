#pragma once
// The progress bar that long routines (exports, backups) show while they run: Max and Value as the
// routines set them, counting from 0.
#include <QProgressBar>

namespace kavrol {

class ProgressBar : public QProgressBar {
    Q_OBJECT
  public:
    explicit ProgressBar(QWidget* parent = nullptr);

    int Max() const { return maximum(); }
    void setMax(int max);
    int Value() const { return value(); }
    // Values beyond Max are held at Max.
    void setValueClamped(int value);
    void addValue(int step) { setValueClamped(Value() + step); }
    bool Visible() const { return isVisible(); }
    void setVisible(bool visible) override;
    // Whether it was last asked to show (a hidden parent keeps it from being visible on screen).
    bool shown() const { return shown_; }

  private:
    bool shown_ = false;
};

// Shows the bar from 0 of the given Max while a routine runs, and hides it however the routine ends.
class ProgressShown {
  public:
    ProgressShown(ProgressBar& bar, int max) : bar_(bar) {
        bar_.setMax(max);
        bar_.setValueClamped(0);
        bar_.show();
    }
    ~ProgressShown() { bar_.hide(); }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

  private:
    ProgressBar& bar_;
};

}  // namespace kavrol
