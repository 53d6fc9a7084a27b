#pragma once
// Which counters (the computers that bill against the books) are running now, and the busy marks they hold.
// A busy mark records the counter that set it and when; a mark whose counter is not running was left by a
// crash or a power cut and holds nothing. Age alone never frees a mark: a screen may hold its marks for as
// long as it shows what it marked.
//
// A program knows that another counter runs: on a database server, a session of that counter is open (its
// connections carry "<counter>/<process id>" as application_name); on the data file, a program of that
// counter holds the counter's lock file beside the data file. Two programs on one computer are one counter:
// both hold its lock file, and a mark of theirs holds while either of them runs.
#include <QString>

namespace kavrol {

// This program's counter: the computer's name, kept to the letters, digits, '.', '-' and '_' of a host
// name (others become '_') and to 48 characters, so that marks, lock files and sessions name it alike.
QString thisCounter();
// The application_name of this program's server sessions: the counter and the process id.
QString counterSessionName();

// Whether a program of the counter runs now. This program's own counter always does. A counter that cannot
// be looked at (a lock file that cannot be read) counts as running: its marks are not taken away.
bool counterRunning(const QString& counter);

// Starts this program as its counter on the open data file or server: on the data file it holds the
// counter's lock file from now on; when no other program of this counter runs, the marks the counter left
// behind are freed.
void startCounter();
// Frees every busy mark that the counter holds.
void freeCounterMarks(const QString& counter);

// The lock file of a counter beside the data file, held by each program of the counter while it runs (a
// shared lock, released by the system when the program ends, however it ends).
class CounterLock {
  public:
    CounterLock(const QString& dataFile, const QString& counter);
    ~CounterLock();
    CounterLock(const CounterLock&) = delete;
    CounterLock& operator=(const CounterLock&) = delete;

    // Whether some program holds the counter's lock file, found without taking it.
    static bool held(const QString& dataFile, const QString& counter);

  private:
    int fd_ = -1;
};

// The busy marks of an item's stock rows (ITEMSTOCK.Selected), as the item master and the purchase bill
// set them. Taking marks every stock row of the item for this counter, unless a running counter holds a
// mark on one of them; marks of counters that are not running (or that name no counter) are taken over.
// Returns false when the item is held; taken tells whether rows were marked (an item without stock rows
// has none to mark).
bool takeItemMarks(int itemCode, bool& taken);
// Whether a running counter (this one included) holds a mark on one of the item's stock rows; looks only.
bool itemMarksHeld(int itemCode);
// Frees this counter's marks on the item's stock rows.
void releaseItemMarks(int itemCode);
// What a screen says when another counter holds an item it would mark.
QString itemBusyMessage();

}  // namespace kavrol
