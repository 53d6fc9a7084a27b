#pragma once
// The one registry of screens: every menu item, tool-bar button and short-cut of the main window opens
// its screen through it by the screen's form name. Each screen exists once: it is made (and loaded)
// on first use and shown again while it is open. A screen that is not built yet has no entry, and the
// commands that would open it open nothing. Each business area adds its own screens (its
// registerScreens()); the program calls those at start.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace kavrol::Screens {

using Factory = std::function<QWidget*()>;

// Adds the screen, or replaces its factory.
void add(const QString& formName, Factory factory);
// Adds the screen made by Form's default constructor.
template <class Form>
void add(const char* formName) {
    add(QString::fromLatin1(formName), [] { return new Form; });
}
void remove(const QString& formName);
// Forgets every screen (tests start from the built ones again).
void clear();
bool has(const QString& formName);
// The form names of every screen in the table.
QStringList names();

// The open instance of the screen, or nullptr.
QWidget* existing(const QString& formName);
// The instance, made when none is open; nullptr when the screen is not built.
QWidget* instance(const QString& formName);

enum class Mode { Modeless, Modal };
// Shows the screen: modeless beside the others (brought to the front when already open), or modal
// (returns once it is closed). prepare runs on the instance before it is shown. Returns false when
// the screen is not built.
bool show(const QString& formName, Mode mode, const std::function<void(QWidget*)>& prepare = {});

}  // namespace kavrol::Screens
