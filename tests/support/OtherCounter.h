#pragma once
// Another program running as a counter, as the running program sees it: on the data file it holds the
// counter's lock file, on the server it keeps a session open whose application_name names the counter.
// Ending it (the destructor) is what the system does when that program ends, however it ends.
#include <QString>
#include <memory>

namespace kavrol {
class CounterLock;
}

namespace kavrol::test {

class OtherCounter {
  public:
    explicit OtherCounter(const QString& counter);
    ~OtherCounter();
    OtherCounter(const OtherCounter&) = delete;
    OtherCounter& operator=(const OtherCounter&) = delete;

  private:
    std::unique_ptr<CounterLock> lock_;
    QString session_;
    int backend_ = 0;  // the server process of its session
};

}  // namespace kavrol::test
