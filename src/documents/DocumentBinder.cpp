#include "documents/DocumentBinder.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/FormBase.h"

namespace kavrol {

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

void showVisible(QWidget* w, bool visible) {
    if (w->isHidden() == visible) w->setVisible(visible);
}

void showEnabled(QWidget* w, bool enabled) {
    if (w->testAttribute(Qt::WA_Disabled) == enabled) w->setEnabled(enabled);
}

void showTabStop(QWidget* w, bool tabStop) {
    const Qt::FocusPolicy policy = tabStop ? Qt::StrongFocus : Qt::ClickFocus;
    if (w->focusPolicy() != policy) w->setFocusPolicy(policy);
}

// The colour goes to the role the widget paints its face with; the default gives the widget its
// inherited palette back.
void showColor(QWidget* w, qint64 bgr, QPalette::ColorRole role) {
    if (bgr == kDefaultBoxColor) {
        if (w->palette().isBrushSet(QPalette::Active, role)) w->setPalette(QPalette());
        return;
    }
    const QColor color = boxColor(bgr);
    if (w->palette().isBrushSet(QPalette::Active, role) && w->palette().color(role) == color) return;
    QPalette palette = w->palette();
    palette.setColor(role, color);
    w->setPalette(palette);
    if (role == QPalette::Window) w->setAutoFillBackground(true);
}

}  // namespace

QColor boxColor(qint64 bgr) {
    if (bgr == kDefaultBoxColor) return {};
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

DocumentBinder::DocumentBinder(QObject* parent) : QObject(parent) {}

void DocumentBinder::add(QWidget* widget, std::function<void()> show, bool keepsPlace) {
    if (keepsPlace) {
        // A hidden field keeps its place: nothing after it moves up or along.
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
    bindings_.push_back({widget, std::move(show)});
}

void DocumentBinder::bind(QLineEdit* box, TextBox& model) {
    TextBox* m = &model;
    connect(box, &QLineEdit::textEdited, this, [this, m](const QString& text) {
        if (!detached_) m->Text = text;
    });
    add(box, [box, m] {
        if (box->text() != m->Text) {
            const QSignalBlocker quiet(box);
            box->setText(m->Text);
        }
        showVisible(box, m->Visible);
        showEnabled(box, m->Enabled);
        if (box->isReadOnly() != m->Locked) box->setReadOnly(m->Locked);
        showTabStop(box, m->TabStop);
        showColor(box, m->BackColor, QPalette::Base);
    });
}

void DocumentBinder::bind(QLabel* label, TextBox& model) {
    TextBox* m = &model;
    add(label, [label, m] {
        const QString text = label->buddy() ? qtCaption(m->Caption) : m->Caption;
        if (label->text() != text) label->setText(text);
        showVisible(label, m->Visible);
        showEnabled(label, m->Enabled);
        showColor(label, m->BackColor, QPalette::Window);
    });
}

void DocumentBinder::bind(QAbstractButton* button, TextBox& model) {
    TextBox* m = &model;
    if (button->isCheckable())
        connect(button, &QAbstractButton::toggled, this, [this, m](bool on) {
            if (!detached_ && !showing_) m->Text = on ? QStringLiteral("1") : QStringLiteral("0");
        });
    add(button, [button, m] {
        const QString text = qtCaption(m->Caption);
        if (button->text() != text) button->setText(text);
        if (button->isCheckable()) {
            const bool on = m->Text == QLatin1String("1");
            if (button->isChecked() != on) {
                const QSignalBlocker quiet(button);
                button->setChecked(on);
            }
        }
        showVisible(button, m->Visible);
        showEnabled(button, m->Enabled && !m->Locked);
        showTabStop(button, m->TabStop);
        showColor(button, m->BackColor, QPalette::Button);
    });
}

void DocumentBinder::bind(QDateEdit* box, TextBox& model) {
    TextBox* m = &model;
    connect(box, &QDateEdit::dateChanged, this, [this, m](const QDate& date) {
        if (!detached_ && !showing_) m->Text = date.toString(kDateFormat);
    });
    add(box, [box, m] {
        const QDate date = QDate::fromString(m->Text, kDateFormat);
        if (date.isValid() && box->date() != date) {
            const QSignalBlocker quiet(box);
            box->setDate(date);
        }
        showVisible(box, m->Visible);
        showEnabled(box, m->Enabled);
        if (box->isReadOnly() != m->Locked) box->setReadOnly(m->Locked);
        showTabStop(box, m->TabStop);
    });
}

void DocumentBinder::bind(QDateEdit* box, DatePicker& model) {
    DatePicker* m = &model;
    connect(box, &QDateEdit::dateChanged, this, [this, m](const QDate& date) {
        if (!detached_ && !showing_) m->Value = date;
    });
    add(box, [box, m] {
        if (m->Value.isValid() && box->date() != m->Value) {
            const QSignalBlocker quiet(box);
            box->setDate(m->Value);
        }
        showVisible(box, m->Visible);
        showEnabled(box, m->Enabled);
    });
}

void DocumentBinder::bind(QDateEdit* box, std::function<QDate()> get, std::function<void(const QDate&)> set) {
    connect(box, &QDateEdit::dateChanged, this, [this, set](const QDate& date) {
        if (!detached_ && !showing_) set(date);
    });
    add(box, [box, get] {
        const QDate date = get();
        if (date.isValid() && box->date() != date) {
            const QSignalBlocker quiet(box);
            box->setDate(date);
        }
    });
}

void DocumentBinder::bindPopup(QWidget* popup, TextBox& model) {
    TextBox* m = &model;
    add(
        popup,
        [popup, m] {
            const bool wasHidden = popup->isHidden();
            showVisible(popup, m->Visible);
            if (wasHidden && m->Visible) popup->raise();
            showEnabled(popup, m->Enabled);
        },
        false);
}

void DocumentBinder::onShow(std::function<void()> step) { steps_.push_back(std::move(step)); }

void DocumentBinder::show() {
    if (detached_) return;
    if (showing_) {
        // A widget's change ran a handler half-way through (a focused box hidden or disabled loses the
        // focus); its writes are shown by one more pass.
        showAgain_ = true;
        return;
    }
    showing_ = true;
    for (int pass = 0; pass < 3; ++pass) {
        showAgain_ = false;
        for (const Binding& binding : bindings_)
            if (binding.widget && !detached_) binding.show();
        for (const auto& step : steps_)
            if (!detached_) step();
        if (!showAgain_ || detached_) break;
    }
    showing_ = false;
    if (detached_) detach();
}

void DocumentBinder::detach() {
    detached_ = true;
    // A pass under way finishes on what it holds; show() lets go of it afterwards.
    if (showing_) return;
    bindings_.clear();
    steps_.clear();
}

}  // namespace kavrol
