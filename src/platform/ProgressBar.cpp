#include "platform/ProgressBar.h"

namespace kavrol {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    QProgressBar::setVisible(false);
}

void ProgressBar::setMax(int max) {
    setRange(0, std::max(max, 0));
    if (value() > maximum()) setValue(maximum());
}

void ProgressBar::setValueClamped(int value) { setValue(std::clamp(value, 0, maximum())); }

void ProgressBar::setVisible(bool visible) {
    shown_ = visible;
    QProgressBar::setVisible(visible);
}

}  // namespace kavrol
