#pragma once
// The data file the benchmarks run on, opened on the shared connection as the program would have it after
// login: the built-in administrator, the working date the day after the generated trading period, the
// settings record loaded.
#include <QString>

namespace kavrol::bench {

// Opens the file, making it first (at the given scale) when it does not exist yet.
void openBenchData(const QString& path, double scale);

// Rows in the error log: a benchmark whose routine logged a failure measured nothing worth reporting.
int errorLogRows();

}  // namespace kavrol::bench
