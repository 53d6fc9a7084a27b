#pragma once
// Another counter adding rows while this one saves. Its statements run on a connection of its own, in a
// transaction that stays open until this counter's save waits for it (for the data file's write lock, or
// for a table a server locks), and then commit: the save has looked at the data before the rows were there,
// and writes after they are.
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kavrol::test {

class ConcurrentAdd {
  public:
    // Returns once the statements have run, not yet committed.
    explicit ConcurrentAdd(const QStringList& statements);
    // Commits now when no save waited for it, and waits for the other counter to finish.
    ~ConcurrentAdd();
    ConcurrentAdd(const ConcurrentAdd&) = delete;
    ConcurrentAdd& operator=(const ConcurrentAdd&) = delete;

    // Whether a save of this counter waited for the rows before they were committed.
    bool saveWaited() const { return saveWaited_; }

  private:
    void run(const QStringList& statements);

    std::atomic<bool> saveWaited_{false};
    std::atomic<bool> finishing_{false};
    std::mutex mutex_;
    std::condition_variable started_;
    bool ready_ = false;
    QString failure_;
    std::thread thread_;
};

}  // namespace kavrol::test
